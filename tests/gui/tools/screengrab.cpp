// Saves what the display shows, as a PNG: gui_screengrab <file.png>. The Xvfb tests of
// the desktop program run it on their display to keep screenshots of the splash screen
// and the main window. Prints the screen size and the colour of its centre pixel
// ("1024x768 #rrggbb"), so that a test can tell what was showing. Exit code 0 when the
// file was written.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: gui_screengrab <file.png>\n");
        return 2;
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        fprintf(stderr, "no screen\n");
        return 1;
    }
    const QPixmap shot = screen->grabWindow(0);
    const QImage image = shot.toImage();
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    printf("%dx%d %s\n", image.width(), image.height(), centre.name().toLatin1().constData());
    return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
