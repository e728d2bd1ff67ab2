#pragma once
// A main window as the user meets it: shown, active, its start-up done.

#include "app/form_main.h"

#include <QApplication>

#include <memory>

inline std::unique_ptr<TFormMain> ShownForm()
{
    auto form = std::make_unique<TFormMain>();
    form->show();
    QApplication::setActiveWindow(form.get());
    QApplication::processEvents();
    return form;
}
