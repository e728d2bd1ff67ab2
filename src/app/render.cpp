/*
 * Builds and shows the form, opens the topic file if one is given, and processes pending events
 * once so layout and painting take place. It then grabs the window into a PNG. Exit code 1 means
 * the save failed.
 */
#include "app/render.h"

#include "app/form_main.h"
#include "platform/messages.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>

int RenderStartWindow(const QString& PictureFile, const std::string& TopicFile)
{
    TFormMain form;
    form.show();
    if (!TopicFile.empty())
        RunGuarded([&] { form.OpenTopicFile(TopicFile); });
    QApplication::processEvents();
    const QPixmap picture = form.grab();
    if (!picture.save(PictureFile, "PNG")) {
        std::fprintf(stderr, "citaren: obrázok sa nepodarilo uložiť do „%s“\n", PictureFile.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
