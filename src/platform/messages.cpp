/*
 * Routes every message to the user either through a replaceable sink or, when none is set, to a
 * modal information box. RunGuarded turns any exception from an action into such a message.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

namespace {
// A function-local static, so the sink is created on first use whichever caller comes first.
TMessageSink& Sink()
{
    static TMessageSink sink;
    return sink;
}
} // namespace

TMessageSink SetMessageSink(TMessageSink NewSink)
{
    TMessageSink previous = std::move(Sink());
    Sink() = std::move(NewSink);
    return previous;
}

void ShowMessage(const std::string& Message)
{
    if (Sink()) {
        Sink()(Message);
        return;
    }
    QMessageBox::information(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                             QString::fromStdString(Message), QMessageBox::Ok);
}

void RunGuarded(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const std::bad_alloc&) {
        // This handler comes before the std::exception one, from which bad_alloc derives, so a
        // memory failure gets its own fixed message instead of its what() text.
        ShowMessage("Na túto akciu nestačí pamäť.");
    } catch (const std::exception& error) {
        ShowMessage(error.what());
    } catch (...) {
        ShowMessage("Akcia sa nepodarila pre neznámu chybu.");
    }
}
