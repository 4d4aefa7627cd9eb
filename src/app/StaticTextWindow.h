#pragma once
// A fixed window of static text on white with one "Close" button that hides it:
// the common frame of the data reference and the glossary.

#include <QColor>
#include <QString>
#include <QWidget>

#include <initializer_list>

class QPushButton;

namespace esp {

// One line of text: its words, size in points, colour and box in twips.
struct StaticText {
    QString text;
    double pointSize;
    QColor colour;
    int left;
    int top;
    int width;
    int height;
};

class StaticTextWindow : public QWidget {
    Q_OBJECT

public:
    QPushButton* Command1 = nullptr;  // "Close"

protected:
    StaticTextWindow(const QString& caption, int widthTwips, int heightTwips);

    void AddTexts(std::initializer_list<StaticText> texts);
    void AddCloseButton(double pointSize, int left, int top, int width, int height);
};

}  // namespace esp
