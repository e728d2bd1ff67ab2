// The floor for start-up: a bare Qt Widgets window of the reader's size with a tree of 40
// items and a text view of 1,800 lines, measured the same way as the reader.
//   citaren_startup_floor --startup-time
#include "app/startup_time.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--startup-time") == 0)
        return MeasureStartupTime(argv[0]);

    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(800, 600);
    auto* layout = new QHBoxLayout(&window);
    auto* tree = new QTreeWidget(&window);
    tree->setHeaderHidden(true);
    for (int i = 0; i < 40; ++i)
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("Uzol %1").arg(i)}));
    auto* text = new QPlainTextEdit(&window);
    QStringList lines;
    for (int i = 0; i < 1800; ++i)
        lines << QStringLiteral("Riadok %1 textu témy s niekoľkými slovami, aby mal obvyklú dĺžku.").arg(i);
    text->setPlainText(lines.join(u'\n'));
    layout->addWidget(tree);
    layout->addWidget(text, 1);
    if (argc > 1 && std::strcmp(argv[1], "--startup-probe") == 0)
        ReportFirstPaint(window);
    window.show();
    return QApplication::exec();
}
