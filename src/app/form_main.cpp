/*
 * Builds the reader's fixed-size main window and wires its widgets to the document and browsing
 * subsystems. The constructor lays out the widgets, fills the hidden source memo and the hidden
 * data tree from embedded content, then runs FormCreate, which binds MainDocument and Browser to
 * those widgets and rebuilds the visible caption tree. The first show focuses the tree and selects
 * its first row. When the selection changes, the definition line at the same index in the data
 * tree is parsed, and a topic node is dispatched. The title bar and appendix picture are then set
 * from TopicLink.
 */
#include "app/form_main.h"

#include "app/build_config.h"
#include "browser/browser.h"
#include "content/link.h"
#include "content/text_utils.h"
#include "docs/topic_file.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "view/dispatcher.h"
#include "view/link_under_caret.h"
#include "view/topic_document.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {

// Client size in pixels. BookWidth is the fixed width of the right-hand column, and AppendixHeight
// caps the height of a picture loaded from a file.
constexpr int ClientWidth = 800;
constexpr int ClientHeight = 600;
constexpr int BookWidth = 562;
constexpr int AppendixHeight = 185;
const QColor Teal(0x00, 0x80, 0x80);

// A default (invalid) colour leaves the frame unfilled, so the parent shows through. A valid
// colour is painted only because auto-fill is switched on with it.
QFrame* Panel(QWidget* parent, const QColor& colour = {}, bool bevel = false)
{
    auto* panel = new QFrame(parent);
    if (bevel)
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (colour.isValid()) {
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, colour);
        panel->setPalette(palette);
        panel->setAutoFillBackground(true);
    }
    return panel;
}

// Spacing is zero so neighbouring widgets touch, and the margins default to none.
QBoxLayout* Box(QBoxLayout::Direction direction, QWidget* owner, QMargins margins = {})
{
    auto* layout = new QBoxLayout(direction, owner);
    layout->setContentsMargins(margins);
    layout->setSpacing(0);
    return layout;
}

// The size is set in pixels, so the memo text keeps the same pixel size whatever the screen's
// point scaling.
QFont FixedFont(int pixels)
{
    QFont font(EmbeddedFonts().Fixed);
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

// The tab distance is measured after the font is set, so the two calls must stay in this order.
// With a space 8 pixels wide, for example, tab stops fall every 64 pixels.
void SetMemoFont(TMemo* memo, int pixels)
{
    memo->setFont(FixedFont(pixels));
    // Tables in the topic text are laid out for tab stops every eight columns.
    memo->setTabStopDistance(8 * QFontMetricsF(memo->font()).horizontalAdvance(u' '));
}

} // namespace

// The flags leave out a maximise button, which fits the fixed size set in BuildLayout.
TFormMain::TFormMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // main sets ProgramFolder before it builds the form, so this fills it only for a form created
    // without that.
    if (ProgramFolder.empty())
        ProgramFolder = ProgramFolderOfThisProcess();
    // The order is required: the widgets must exist before the embedded content fills them, and
    // FormCreate binds the document and browser to the filled widgets.
    BuildLayout();
    LoadEmbeddedContent();
    RunGuarded([this] { FormCreate(); });
}

void TFormMain::BuildLayout()
{
    setObjectName("FormMain");
    // A fixed client area: the window can be neither resized nor maximised.
    setFixedSize(ClientWidth, ClientHeight);
    // The window paints teal. Panels made without a colour do not fill their background, so teal
    // shows wherever their children leave space, including the 3-pixel border.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Teal);
    setPalette(palette);
    setAutoFillBackground(true);

    pnlFolvane = Panel(this);
    Box(QBoxLayout::TopToBottom, this)->addWidget(pnlFolvane);
    auto* folvane = Box(QBoxLayout::LeftToRight, pnlFolvane, QMargins(3, 3, 3, 3));

    pnlContent = Panel(pnlFolvane);
    splFolvane = Panel(pnlFolvane);
    splFolvane->setFixedWidth(4);
    splFolvane->hide();
    pnlBook = Panel(pnlFolvane);
    pnlBook->setFixedWidth(BookWidth);
    // With the splitter strip hidden, the stretching content column gets what is left: 800 − 3 − 3
    // − 562 = 232 pixels.
    folvane->addWidget(pnlContent, 1);
    folvane->addWidget(splFolvane);
    folvane->addWidget(pnlBook);

    auto* content = Box(QBoxLayout::TopToBottom, pnlContent);
    tvCntText = new TTreeView(pnlContent);
    tvCntText->setObjectName("tvCntText");
    tvCntText->setFrameShape(QFrame::NoFrame);
    // The selection is hidden while the tree does not have the focus.
    QPalette treePalette = tvCntText->palette();
    treePalette.setColor(QPalette::Inactive, QPalette::Highlight, treePalette.color(QPalette::Active, QPalette::Base));
    treePalette.setColor(QPalette::Inactive, QPalette::HighlightedText, treePalette.color(QPalette::Active, QPalette::Text));
    tvCntText->setPalette(treePalette);
    splCnt = Panel(pnlContent);
    splCnt->setFixedHeight(5);
    splCnt->hide();
    // The hidden data tree holds each node's definition line at the same index as its caption in
    // tvCntText. DefinitionOfSelectedNode relies on this node-for-node order.
    tvCntData = new TTreeView(pnlContent);
    tvCntData->setObjectName("tvCntData");
    tvCntData->setFixedHeight(97);
    tvCntData->hide();
    content->addWidget(tvCntText, 1);
    content->addWidget(splCnt);
    content->addWidget(tvCntData);

    auto* book = Box(QBoxLayout::TopToBottom, pnlBook);
    pnlText = Panel(pnlBook, {}, true);
    pnlText->setFixedHeight(166);
    pnlText->hide();
    // memText receives the embedded topic text and is passed first to InitDocument. The panel
    // around it stays hidden.
    memText = new TMemo(pnlText);
    memText->setObjectName("memText");
    memText->setLineWrapMode(QPlainTextEdit::NoWrap);
    memText->SetDetached(true);
    memText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetMemoFont(memText, 13);
    Box(QBoxLayout::TopToBottom, pnlText, QMargins(4, 0, 0, 0))->addWidget(memText);
    pnlTopic = Panel(pnlBook);
    book->addWidget(pnlText);
    book->addWidget(pnlTopic, 1);

    auto* topic = Box(QBoxLayout::TopToBottom, pnlTopic, QMargins(2, 0, 0, 0));
    pnlTopicTitle = Panel(pnlTopic, Teal);
    pnlTopicTitle->setFixedHeight(38);
    // The title bar's children are placed at fixed coordinates, not by a layout. The label is
    // resized to its text each time a topic is shown.
    lblTopicTitle = new QLabel(pnlTopicTitle);
    lblTopicTitle->setObjectName("lblTopicTitle");
    lblTopicTitle->move(8, 8);
    QFont titleFont(EmbeddedFonts().Title);
    titleFont.setPixelSize(19);
    lblTopicTitle->setFont(titleFont);
    QPalette labelPalette = lblTopicTitle->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    lblTopicTitle->setPalette(labelPalette);
    // The list is hidden, yet it is passed to InitDocument, and OpenTopicFile reads its first
    // entry to pick the first topic.
    cbTopicList = new QComboBox(pnlTopicTitle);
    cbTopicList->setGeometry(150, 8, 100, 23);
    cbTopicList->hide();
    cbLContentFilter = new QComboBox(pnlTopicTitle);
    cbLContentFilter->setGeometry(262, 8, 100, 23);
    cbLContentFilter->hide();
    ImageTitle = new TImage(pnlTopicTitle);
    ImageTitle->move(374, 10);
    ImageTitle->hide();

    pnlAppendix = Panel(pnlTopic, Qt::white);
    pnlAppendix->setFixedHeight(AppendixHeight);
    pnlAppendix->hide();
    imgAppendix = new TImage(pnlAppendix);
    imgAppendix->setObjectName("imgAppendix");
    imgAppendix->setGeometry(0, 0, 349, AppendixHeight);
    memAppendix = new TMemo(pnlAppendix);
    SetMemoFont(memAppendix, 16);
    // The memo is aligned to the right edge of the appendix panel, which is 562 − 2 = 560 wide
    // because of the topic box's 2-pixel left margin. So it starts at x = 560 − 213 = 347.
    memAppendix->setGeometry(BookWidth - 2 - 213, 0, 213, AppendixHeight);
    memAppendix->hide();

    pnlTopicText = Panel(pnlTopic, Qt::white, true);
    memTopic = new TMemo(pnlTopicText);
    memTopic->setObjectName("memTopic");
    memTopic->setReadOnly(true);
    memTopic->setFrameShape(QFrame::NoFrame);
    memTopic->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memTopic->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memTopic->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    memTopic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memTopic->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memTopic->setFocusPolicy(Qt::StrongFocus);
    // The title page's picture takes nearly the whole height; the text below it may shrink
    // to a sliver rather than squeeze the picture.
    // (A minimum of 0 would mean "none set" and bring back the memo's own minimum.)
    memTopic->setMinimumSize(1, 1);
    SetMemoFont(memTopic, 13);
    // A narrow margin leaves room for 68 columns, the width the topic text is laid out for.
    memTopic->document()->setDocumentMargin(2);
    Box(QBoxLayout::TopToBottom, pnlTopicText, QMargins(5, 1, 1, 1))->addWidget(memTopic);

    // The appendix keeps two pixels of space below it while it is shown.
    appendixGap_ = new QWidget(pnlTopic);
    appendixGap_->setFixedHeight(2);
    appendixGap_->hide();
    // The event filter shows or hides the gap along with the appendix, so the code that changes
    // the appendix only has to touch pnlAppendix.
    pnlAppendix->installEventFilter(this);
    topic->addWidget(pnlTopicTitle);
    topic->addWidget(pnlAppendix);
    topic->addWidget(appendixGap_);
    topic->addWidget(pnlTopicText, 1);

    // Tree and memo handlers that reach the document or the browser run inside RunGuarded. The
    // appendix picture's signals call their handlers directly.
    connect(tvCntText, &TTreeView::selectionChanged_, this, [this] { RunGuarded([this] { tvCntTextChange(); }); });
    connect(tvCntText, &TTreeView::doubleClicked_, this, [this] { RunGuarded([this] { tvCntTextDblClick(); }); });
    connect(tvCntText, &TTreeView::keyReleased, this, [this](int key) { RunGuarded([this, key] { tvCntTextKeyUp(key); }); });
    connect(memTopic, &QPlainTextEdit::textChanged, this, [this] { memTopicChange(); });
    connect(memTopic, &TMemo::doubleClicked, this, [this] { RunGuarded([this] { memTopicDblClick(); }); });
    connect(imgAppendix, &TImage::clicked, this, [this] { imgAppendixClick(); });
    connect(imgAppendix, &TImage::resized, this, [this] { imgAppendixResize(); });

    // rect() is already the fixed 800×600 at this point, so the window is centred at its final
    // size. With no primary screen, the position is left as it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// tvCntText's items here do not last: FormCreate's LoadContent replaces them with the captions
// copied from tvCntData.
void TFormMain::LoadEmbeddedContent()
{
    MemoSetText(*memText, EmbeddedTopicText());
    TreeSetItems(*tvCntData, EmbeddedNodeDefinitions());
    TreeSetItems(*tvCntText, ParseTreeText("Item0\nItem1\nItem2\nItem3\nItem4").Items);
    ImageTitle->SetPicture(EmbeddedTitlePicture());
}

// Browser starts with an empty tree file, so the embedded nodes count as the shown tree.
// LoadContent("") then rebuilds the caption tree from the data tree.
void TFormMain::FormCreate()
{
    setWindowTitle(QString::fromUtf8(CatalogueTitle));
    InitDocument(MainDocument, memText, memTopic, imgAppendix, cbTopicList);
    InitBrowser(Browser, "", ProgramFolder, tvCntData, tvCntText, &MainDocument);
    LoadContent("");
}

// The focus is set before the selection, so the first row is drawn with the active highlight, not
// the inactive colours that hide it.
void TFormMain::FormShow()
{
    tvCntText->setFocus();
    TreeSelect(*tvCntText, 0);
}

// ShowToParent and HideToParent are sent when the panel itself is shown or hidden, not when an
// ancestor is. The gap therefore follows only the calls on pnlAppendix. The event is passed on,
// not consumed.
bool TFormMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == pnlAppendix && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        appendixGap_->setVisible(event->type() == QEvent::ShowToParent);
    return QWidget::eventFilter(watched, event);
}

// Later show events, such as after the window is restored from minimised, must not select the
// first row again.
void TFormMain::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        RunGuarded([this] { FormShow(); });
    }
}

void TFormMain::LoadContent(const std::string& FileName)
{
    // The same reader as for tree files that a topic file brings; without a file it copies
    // the definitions already held.
    LoadTreeFile(FileName, *tvCntText, *tvCntData);
}

// The selected caption row's index names the line in the data tree. With nothing selected the
// index is negative, and both tree handlers check for that before calling this.
std::string TFormMain::DefinitionOfSelectedNode() const
{
    return TreeNodeText(*tvCntData, TreeSelectedIndex(*tvCntText));
}

void TFormMain::tvCntTextChange()
{
    // With no node selected (the nodes were just replaced by a tree file), nothing is shown.
    if (TreeSelectedIndex(*tvCntText) < 0)
        return;
    const std::string line = DefinitionOfSelectedNode();
    CurrentLink = ParseLink(line);
    if (CurrentLink.Tag == "[Exit]")
        close();
    // Only topic nodes are shown on selection. File nodes wait for a double-click or Enter, so
    // moving through the tree never opens a file.
    if (CurrentLink.NodeType != tTopic)
        return;
    DispatchNode(line);
    // The title and the appendix are read from TopicLink after dispatch.
    ShowTopicTitleAndAppendix();
}

// Chooses the appendix in this order: the [Title] page reuses the title picture; a Target naming
// an existing file loads that file; an empty Target hides the panel; otherwise Target is read as a
// 1-based index into ImageList.
void TFormMain::ShowTopicTitleAndAppendix()
{
    lblTopicTitle->setText(QString::fromStdString(TopicLink.Caption));
    lblTopicTitle->adjustSize();

    // Fill-parent is cleared first and turned on again only for a picture loaded from a file.
    imgAppendix->SetFillParent(false);
    if (TopicLink.Tag == "[Title]") {
        pnlAppendix->show();
        imgAppendix->SetPicture(ImageTitle->Picture());
        pnlAppendix->setFixedHeight(imgAppendix->height() - 2);
        return;
    }
    if (FileExists(TopicLink.Target)) {
        pnlAppendix->show();
        imgAppendix->SetPicture(LoadPictureFile(TopicLink.Target));
        // A file picture is capped at the appendix height. A 300-pixel-high image gives a
        // 185-pixel panel and is then set to fill it. A 100-pixel image gives 102, which keeps a
        // 2-pixel space.
        pnlAppendix->setFixedHeight(imgAppendix->height() >= AppendixHeight ? AppendixHeight : imgAppendix->height() + 2);
        imgAppendix->SetFillParent(true);
        return;
    }
    if (TopicLink.Target.empty()) {
        pnlAppendix->hide();
        return;
    }
    // A Target of "3" picks ImageList entry 2. A Target that is not a whole number reads as 0 and
    // hides the panel, as does an index that yields a null picture.
    const int number = ReadWholeNumber(TopicLink.Target).value_or(0);
    const QImage picture = ImageList.Picture(number - 1);
    if (number < 1 || picture.isNull()) {
        pnlAppendix->hide();
        return;
    }
    pnlAppendix->show();
    imgAppendix->SetPicture(picture);
    pnlAppendix->setFixedHeight(imgAppendix->height() + 2);
}

// A branch node opens or closes. A leaf is dispatched only when it is a file node, because topic
// nodes were already shown on selection.
void TFormMain::tvCntTextDblClick()
{
    const int selected = TreeSelectedIndex(*tvCntText);
    if (selected < 0)
        return;
    if (TreeHasChildren(*tvCntText, selected)) {
        TreeSetExpanded(*tvCntText, selected, !TreeIsExpanded(*tvCntText, selected));
        return;
    }
    const std::string line = DefinitionOfSelectedNode();
    CurrentLink = ParseLink(line);
    if (CurrentLink.NodeType == tFile)
        DispatchNode(line);
}

// The main Return key and the keypad Enter both act as a double-click. They are handled on key
// release.
void TFormMain::tvCntTextKeyUp(int Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        tvCntTextDblClick();
}

void TFormMain::memTopicChange() {}
void TFormMain::imgAppendixClick() {}
void TFormMain::imgAppendixResize() {}

void TFormMain::memTopicDblClick()
{
    // A double-click counts only while the topic text has the focus.
    if (!memTopic->hasFocus())
        return;
    // When the completed link is abc, the selection becomes 3 + 2 = 5 characters, covering <abc>.
    const std::string link = CompleteLink(LinkUnderCaret(*memTopic));
    // The selection starts where the widening left it: a link in angle brackets is selected
    // with its brackets.
    MemoSetSelLength(*memTopic, static_cast<int>(QString::fromStdString(link).size()) + 2);
    DispatchNode(link);
}

void TFormMain::OpenTopicFile(const std::string& Path)
{
    // For a missing file, only a message is shown, and the embedded catalogue stays on screen.
    if (!FileExists(Path)) {
        ShowMessage("Súbor „" + Path + "“ sa nenašiel; zobrazujem zabudovaný katalóg.");
        return;
    }
    ReadDocumentFile(MainDocument, Path);
    const std::string treeName = TreeNameOf(Path);
    // A tree file beside the topic file replaces the shown tree. Without one, the current tree
    // stays.
    if (FileExists(treeName))
        SwitchTree(Browser, treeName);
    // An empty topic list means the file brought no topics, so nothing more is shown.
    if (cbTopicList->count() == 0)
        return;
    // The first list entry is a definition line. Only its tag is used, both to show the topic and
    // to select that entry in the list.
    const std::string firstTag = ParseLink(cbTopicList->itemText(0).toStdString()).Tag;
    ShowTopic(MainDocument, firstTag);
    SelectInTopicList(*cbTopicList, firstTag);
    ShowTopicTitleAndAppendix();
}
