#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavdex-5"));
    QMainWindow window;
    window.show();
    return QApplication::exec();
}
