#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// The accessibility interface of the program's own text fields (its entry
// fields and its copy-only fields), as a screen reader or a test tool reads
// and edits them. Its name is the caption the field stands by
// (FieldCaption). What it reads is the line edit's; what it writes takes the
// field's own route: an entry field judges the text by its rule, as a text
// another program sends, so its call returns before a refusal's box comes,
// and a field that is read-only refuses every change with its keys' beep.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* field);

    // Makes the program's fields answer with this interface (once).
    static void install();

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // Reading.
    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint& point) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;

    // Editing.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* line() const;
    // Puts `given` in place of [from, to) by the field's route.
    void put(const QString& given, int from, int to);
};
