#pragma once
// Helpers that place the controls of a window at their design geometry in
// twips, with the design fonts and colours.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Colours shared by the windows.
inline const QColor PaleYellow(255, 255, 192);
inline const QColor PaleCyan(192, 255, 255);
inline const QColor DarkBlue(0, 0, 192);

void Place(QWidget* widget, int left, int top, int width, int height);

// A label with a transparent background unless a background colour is given.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& textColour = Qt::black,
                  const QColor& background = QColor());

QPushButton* MakeButton(QWidget* parent, const QString& objectName, const QString& caption, const QFont& font,
                        const QColor& background = PaleYellow);

QLineEdit* MakeTextBox(QWidget* parent, const QString& objectName, const QFont& font,
                       const QColor& background = QColor());

void SetBackground(QWidget* widget, const QColor& colour);

// A label whose text carries a small raised part, such as cm² or g/cm³:
// text before, the raised text, text after.
QLabel* MakeRaisedLabel(QWidget* parent, const QString& before, const QString& raised, const QString& after,
                        const QFont& font, const QColor& textColour = Qt::black);
