#pragma once
// The reader's one main window: the content tree on the left; on the right the topic's
// title bar, its appendix picture and its text. Handlers are thin: they read the widgets
// and call the subsystems.

#include "app/embedded_content.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "platform/tree_view.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QWidget>

class TFormMain : public QWidget {
    Q_OBJECT
public:
    explicit TFormMain(QWidget* parent = nullptr);

    QComboBox* cbLContentFilter;
    QComboBox* cbTopicList;
    TImage* ImageTitle;
    TImageList ImageList;
    TImage* imgAppendix;
    QLabel* lblTopicTitle;
    TMemo* memAppendix;
    TMemo* memText;
    TMemo* memTopic;
    QFrame* pnlTopicText;
    QFrame* pnlAppendix;
    QFrame* pnlTopic;
    QFrame* pnlText;
    QFrame* pnlBook;
    QFrame* pnlContent;
    QFrame* pnlFolvane;
    QFrame* pnlTopicTitle;
    QFrame* splCnt;
    QFrame* splFolvane;
    TTreeView* tvCntText;
    TTreeView* tvCntData;

    void FormCreate();
    void FormShow();
    void LoadContent(const std::string& FileName);
    void tvCntTextChange();
    void tvCntTextDblClick();
    void tvCntTextKeyUp(int Key);
    void memTopicChange();
    void imgAppendixClick();
    void imgAppendixResize();
    void memTopicDblClick();

    // Reads a topic file given on the command line, switches to its tree file when one lies
    // beside it, and shows its first topic.
    void OpenTopicFile(const std::string& Path);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildLayout();
    void LoadEmbeddedContent();
    void ShowTopicTitleAndAppendix();
    std::string DefinitionOfSelectedNode() const;

    QWidget* appendixGap_ = nullptr;
    bool shown_ = false;
};
