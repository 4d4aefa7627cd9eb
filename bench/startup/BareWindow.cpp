// The reference for start-up: a bare Qt Widgets program that shows one empty
// QWidget of the main menu's size (940 x 561 pixels at 96 dots per inch).

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(940, 561);
    window.show();
    return app.exec();
}
