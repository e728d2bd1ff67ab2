#include "app/form_main.h"

#include "app/build_config.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int ClientWidth = 800;
constexpr int ClientHeight = 600;
const QColor Teal(0x00, 0x80, 0x80);
} // namespace

TFormMain::TFormMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString::fromUtf8(CatalogueTitle));
    // A fixed client area: the window cannot be resized or maximised.
    setFixedSize(ClientWidth, ClientHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Teal);
    setPalette(palette);
    setAutoFillBackground(true);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}
