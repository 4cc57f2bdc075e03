#pragma once

#include "core/Dou2Array.h"

#include <QList>
#include <QString>

#include <array>
#include <vector>

class DxfText;

// The DXF mesh of the hull and its writers. The hull is described by
// bulkheads (cross sections at whole-millimetre positions from the bow) and,
// on every bulkhead, the half outline in up to three parts: the deck (centre
// plane out to the seam), the side (seam down to the lower side point: the
// waterline point inside the waterline range, the keel point above the water
// elsewhere) and the underwater part (waterline in to the keel point, only on
// the bulkheads strictly between the waterline's entry and leave).
//
// Coordinates: z the position in mm from the bow, y the height in mm above
// the design waterline (negative below it), x the half-width in mm.
//
// One build: the design's profile is loaded (ends, seed bulkheads,
// PrepareBulkhead, the profile samples, PrepareDK_SD_UW and the predicted
// profile), AddEnoughBulkheads adds bulkheads where the profile between them
// strays most, the sections are sampled, AddEnoughVertices picks the outline
// samples that become vertices of every bulkhead, a writer writes the faces
// and FreeProfileMemory and FreeXSMemory empty the mesh again. The settings
// (accuracies, both sides, point-to-line) outlive the builds.
//
// Messages go through the failure reporter (the dialog service).
class DXF {
public:
    // The number of outline samples of every part of every bulkhead.
    static constexpr int TOTAL_VERTEX_NUMBER = 200;
    // The value of a missing sample.
    static constexpr double missing = -99999.0;

    // How the writers place the mesh's directions on the DXF axes.
    enum class AxisOrder {
        HalfWidthPositionHeight,  // the whole-hull file
        PositionHeightHalfWidth,  // x and z exchanged
        HalfWidthHeightPosition,  // the axes as the mesh keeps them
    };

    // What became of a file the user was asked to place.
    enum class FileResult { Written, Cancelled, Failed };

    // A corner in mesh terms.
    struct Corner {
        double halfWidth = 0.0;
        double position = 0.0;
        double height = 0.0;
    };

    DXF();
    virtual ~DXF() = default;

    // --- model ---------------------------------------------------------
    // Sizes the profile arrays and lays out the profile samples afresh from
    // zStern, zEnter and zLeave: every multiple of 10 from 10 to the last
    // one below zStern - 9, plus zEnter and zLeave where they are not among
    // them (off the grid, or beyond its last position).
    virtual void DimensionActPreArrays();
    virtual void SetBothSides(bool value);
    virtual int GetTotBulk() const;

    // --- bulkhead list -------------------------------------------------
    virtual void DimensionBZ(int n);
    // An index outside the list throws a CheckedFailure.
    virtual void SetBZ(int index, int position);
    virtual void PrepareBulkhead();
    virtual int GetBZ(int index) const;
    virtual int GetTotUW() const;
    virtual int GetUpperBoundProfileDkSmKl() const;
    virtual int GetUpperBoundProfileWa() const;
    // The last multiple of 10 at which a profile sample may stand.
    static int riLastGridPosition(int zStern);

    // --- vertex lists --------------------------------------------------
    virtual void PrepareDK_SD_UW();
    virtual int GetNumSD() const;
    virtual int GetNumUW() const;
    virtual double GetDK_ValueY(int bulkhead, int vertex) const;
    virtual double GetSD_ValueX(int bulkhead, int vertex) const;
    virtual double GetSD_ValueY(int bulkhead, int vertex) const;

    // --- predicted profile ---------------------------------------------
    virtual void FillPreDkY();
    virtual void FillPreKlY();
    virtual void FillPreSmX();
    virtual void FillPreSmY();
    virtual void FillPreWaX();
    virtual double rPredictedDeckY(int z);

    // --- bulkhead insertion --------------------------------------------
    // The position of the profile sample whose actual profile strays most
    // from the predicted one; the gap goes into Discrepancy.
    virtual int jWhereBiggestProfileDelta();
    virtual void AddBulkhead(int z);
    virtual double rKeelWidthBowOutOfWater(double y) const;
    virtual double rKeelWidthSternOutOfWater(double y) const;

    // --- outline samples -----------------------------------------------
    virtual void DimensionXS_Arrays();
    virtual void SetActDK_Y(int bulkhead, int sample, double y);
    virtual double GetActDK_Y(int bulkhead, int sample) const;
    virtual void SetActSD_Y(int bulkhead, int sample, double y);
    virtual double GetActSD_Y(int bulkhead, int sample) const;
    virtual void SetActUW_Y(int bulkhead, int sample, double y);
    virtual double GetActUW_Y(int bulkhead, int sample) const;

    // --- vertex refinement ---------------------------------------------
    // Each raises worst to a larger gap of its part of the bulkhead, with
    // the part code (1 deck, 2 side, 3 underwater) and the sample index.
    virtual void BiggestDiscrepancyDeckXS(int bulkhead, double& worst, int& part, int& vertex);
    virtual void BiggestDiscrepancySideXS(int bulkhead, double& worst, int& part, int& vertex);
    virtual void BiggestDiscrepancyUnderWaterXS(int bulkhead, double& worst, int& part, int& vertex);
    virtual void SetNewVertexDK(int sample);
    virtual void SetNewVertexSD(int sample);
    virtual void SetNewVertexUW(int sample);
    virtual void SetNumDK(int count);
    virtual void SetNumSD(int count);
    virtual void SetNumUW(int count);
    virtual void FillDK();
    virtual void FillSD();
    virtual void FillUW();

    // --- refinements and release ---------------------------------------
    virtual void AddEnoughBulkheads();
    // Adds the worst outline sample as a vertex of every bulkhead until the
    // worst gap is below AccuracyXS or no sample is left.
    virtual void AddEnoughVertices();
    virtual void SetAccuracyProfileXS(double profile, double section);
    // The accuracy slider's value v (0 to 100): the section accuracy
    // a = (10 - sqrt v) x 3 + 0.1 mm and the profile accuracy a / 2.
    void SetAccuracyFromSlider(int value);
    virtual int GetAccuracyProfile() const;
    virtual void FreeProfileMemory();
    virtual void FreeXSMemory();

    // --- the test hull -------------------------------------------------
    virtual void TestFillAct();
    virtual void TestFillActXS();
    static double rTestSinvalue_StartDeltaCosvalue(int start, int delta, double cosValue);

    // --- debug dumps into the "DeBug" folder ----------------------------
    virtual void DiskArrayDouble(const QList<double>& values, const QString& name);
    virtual void DiskArrayInteger(const QList<int>& values, const QString& name);
    virtual void DiskArrayTwoReal(const std::vector<Dou2Array>& lists, const QString& name);
    virtual void DiskPreArrays();
    virtual void DiskActArrays();
    virtual void DiskDK_SD_UW();
    virtual void DiskActPreZmm();
    virtual void DiskBZ();
    virtual void DiskVertexDK();
    virtual void DiskVertexSD();
    virtual void DiskVertexUW();
    virtual void DiskActDK_Y();
    virtual void DiskActSD_Y();
    virtual void DiskActUW_Y();
    virtual void DiskDK1SD2UW3(int part);
    virtual void DEBUG_SD();

    // --- DXF format ----------------------------------------------------
    virtual void HeaderSection(DxfText& out) const;
    virtual void TablesSection(DxfText& out) const;
    virtual void BlockEmptySection(DxfText& out) const;
    virtual void LayerSpecification(DxfText& out, int layer) const;
    virtual void ColorSpecification(DxfText& out, int color) const;
    virtual void Line3D(DxfText& out, int layer, int color, double x1, double y1, double z1, double x2, double y2,
                        double z2) const;
    // Corners in mesh terms; the mirror face negates the half-width.
    virtual void QuadrangleFace(DxfText& out, AxisOrder order, int layer, int color, const Corner& c1,
                                const Corner& c2, const Corner& c3, const Corner& c4) const;
    virtual void TriangleFace(DxfText& out, AxisOrder order, int layer, int color, const Corner& c1,
                              const Corner& c2, const Corner& c3) const;

    // --- writers ---------------------------------------------------------
    // The whole-hull file through the save dialog.
    virtual FileResult MakeDXF_File(const QString& name);
    virtual FileResult InterchangeYZ(const QString& name);
    // The files of the folder "HalvorenDXF" in the per-user data folder.
    virtual void InterchangeXZ(const QString& name);
    virtual void InterchangeNone(const QString& name);
    virtual void MakeDXF_OnlyUW();
    // The suggested file name of the whole-hull file at the moment.
    static QString rsSuggestedFileName(const QString& designName, const QString& minuteStamp);
    // The closing message of a written file.
    QString rsSavedMessage(const QString& firstLine) const;

    // The ENTITIES of the whole-hull faces (groups bow end, hull strips,
    // stern end, keel band) and of the underwater body, in an axis order.
    void WriteHullFaces(DxfText& out, AxisOrder order) const;
    void WriteUnderwaterFaces(DxfText& out) const;

    // --- read access for the output window and tests -------------------
    int GetEnterNB() const { return EnterNB; }
    int GetLeaveNB() const { return LeaveNB; }
    int GetNumDK() const { return NumDK; }
    double GetDiscrepancy() const { return Discrepancy; }
    double GetAccuracyXS() const { return AccuracyXS; }
    double GetAccuracyProfileReal() const { return AccuracyProfile; }
    bool GetBothSides() const { return BothSides; }
    const QList<int>& GetBZList() const { return BZ; }
    const QList<int>& GetVertexDK() const { return VertexDK; }
    const QList<int>& GetVertexSD() const { return VertexSD; }
    const QList<int>& GetVertexUW() const { return VertexUW; }
    const QList<double>& GetPreDkY() const { return PreDkY; }
    const QList<double>& GetPreKlY() const { return PreKlY; }
    const QList<double>& GetPreSmX() const { return PreSmX; }
    const QList<double>& GetPreSmY() const { return PreSmY; }
    const QList<double>& GetPreWaX() const { return PreWaX; }
    const Dou2Array& GetDK(int bulkhead) const;
    const Dou2Array& GetSD(int bulkhead) const;
    const Dou2Array& GetUW(int underwater) const;
    int GetUWCount() const { return static_cast<int>(UW.size()); }
    int GetLowIndex() const { return LowIndex; }
    QString GetLastDateTimeStamp() const { return LastDateTimeStamp; }
    int GetXSActCount(int part) const;

    // Hull ends, set by the profile loader.
    double xBow = 0.0;
    double xStern = 0.0;
    double yBow = 0.0;
    int zBow = 0;
    double yStern = 0.0;
    int zStern = 0;
    int zEnter = 0;
    int zLeave = 0;

    // The actual profile at the profile samples.
    QList<double> ActDkY;
    QList<double> ActSmY;
    QList<double> ActSmX;
    QList<double> ActWaX;
    QList<double> ActKlY;
    QList<int> ActPreZmm;
    int OffsetUW = 0;
    int xEnterLeave = 0;
    int OffsetActPreWa = 0;

    bool ShowMsgBoxes = false;
    bool CheckPointToLine = false;

protected:
    // A part's outline as the refinement sees it: its two ends and the
    // half-width of every sample.
    struct PartOutline {
        double firstX = 0.0;
        double firstY = 0.0;
        double lastX = 0.0;
        double lastY = 0.0;
        double step = 0.0;
        bool inward = false;
        double sampleX(int j) const { return inward ? firstX - (j + 1) * step : (j + 1) * step; }
    };
    // The worst gap of a run of samples and its sample.
    struct Worst {
        double gap = -1.0;
        int sample = -1;
    };

    bool isUnderwaterBulkhead(int b) const { return b > EnterNB && b < LeaveNB; }
    PartOutline outlineOf(int part, int b) const;
    double sampleY(int part, int b, int j) const;
    const QList<int>& verticesOf(int part) const;
    // The worst gap among the samples strictly between the vertices lo and
    // hi (-1 and 200 stand for the part's ends).
    Worst segmentWorst(int part, int b, int lo, int hi) const;
    void partDiscrepancy(int part, int b, double& worst, int& partCode, int& vertex) const;
    void noteBug(int part) const;
    // One 3DFACE entity with its four corners in the order given.
    void face(DxfText& out, AxisOrder order, int layer, int color, const std::array<Corner, 4>& corners,
              bool mirrored) const;
    void fillPredicted(QList<double>& target, int which);
    Dou2Array newDeckList(int k) const;
    Dou2Array newSideList(int k, int bulkheadPosition) const;
    int sampleIndexOf(int position) const;
    Corner chainCorner(int b, int row) const;
    Corner underwaterCorner(int b, int row) const;
    void writeFolderFile(AxisOrder order, const QString& name);
    QString folderFileName(const QString& name);

    int EnterNB = 0;
    int LeaveNB = 0;
    int NumSD = 0;
    int NumUW = 0;
    QList<int> BZ;
    std::vector<Dou2Array> SD;
    std::vector<Dou2Array> UW;
    int TotBulk = 0;
    std::vector<Dou2Array> DK;
    int NumDK = 0;
    int LowIndex = 0;
    QList<double> PreDkY;
    QList<double> PreKlY;
    QList<double> PreSmX;
    QList<double> PreSmY;
    QList<double> PreWaX;
    int TotUW = 0;
    QList<int> VertexDK;
    QList<int> VertexSD;
    QList<int> VertexUW;
    bool BothSides = false;
    QList<double> XSActDK;
    QList<double> XSActSD;
    QList<double> XSActUW;
    double AccuracyProfile = 0.0;
    double AccuracyXS = 0.0;
    double Discrepancy = 0.0;
    QString LastDateTimeStamp;
    // The walk checks already logged in this build, per part.
    mutable std::array<bool, 4> bugLogged{};
};
