#pragma once

#include <QImage>

// A shaded round drag button: an 11 by 11 picture with a grey mask (255 fully
// transparent, 0 fully opaque) and the pixel position of its centre on whatever
// surface its user draws it. The painters set the picture pixel by pixel and
// write the mask; the user draws the picture with its middle pixel (5, 5) on
// the centre and hit-tests against the mask.
class Bubble {
public:
    static constexpr int kSide = 11;
    // The mask level of every pixel of a button: about three quarters opaque.
    static constexpr int kMaskLevel = 64;

    // An unpainted picture, centre (0, 0).
    Bubble();
    virtual ~Bubble() = default;

    virtual void CreateGreenButton();
    virtual void SetCenter(int x, int y);
    virtual int GetCenterX() const;
    virtual int GetCenterY() const;
    virtual void CreateBlueButton_();
    virtual void CreatePurpleButton();
    // The look of the rotation control: all 121 pixels and all 121 mask pixels.
    virtual void CreateBlueButton();

    const QImage& picture() const { return image; }
    int width() const { return image.width(); }
    int height() const { return image.height(); }
    // The mask, made (fully opaque) on first use when the picture has none.
    QImage& mask();
    // The picture with the mask applied as transparency, ready to draw.
    QImage masked();

protected:
    int CenterX = 0;
    int CenterY = 0;

private:
    // Paints the 97 pixels of the round footprint from the green colours,
    // with rows 0 to 2 optionally taken from another table, each colour
    // optionally with its green and blue exchanged; then the oval mask.
    void paintFootprint(bool blueTop, bool swapGreenBlue);

    QImage image;
    QImage maskImage;
};
