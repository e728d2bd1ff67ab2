/*
 * Shows one picture in a widget. SetPicture stores the picture and, unless the widget fills its
 * parent, resizes the widget to the picture. SetFillParent switches between the two modes; while
 * filling, an event filter on the parent re-fits the widget on each parent resize. Painting
 * centres the picture and shrinks it, keeping its proportions, only when it is larger than the
 * widget. LoadPictureFile reads through the slash-converted name.
 */
#include "platform/image.h"

#include "content/errors.h"
#include "platform/files.h"

#include <QEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{
}

void TImage::SetPicture(const QImage& Picture)
{
    picture_ = Picture;
    if (!fill_)
        resize(picture_.size());
    update();
}

void TImage::SetFillParent(bool Fill)
{
    if (fill_ == Fill)
        return;
    fill_ = Fill;
    if (QWidget* parent = parentWidget()) {
        if (fill_)
            parent->installEventFilter(this);
        else
            parent->removeEventFilter(this);
    }
    // Leaving fill mode returns to the picture's own size, as SetPicture gives it.
    if (fill_)
        FollowParent();
    else
        resize(picture_.size());
}

void TImage::FollowParent()
{
    if (QWidget* parent = parentWidget())
        setGeometry(parent->rect());
}

bool TImage::eventFilter(QObject* watched, QEvent* event)
{
    if (fill_ && watched == parentWidget() && event->type() == QEvent::Resize)
        FollowParent();
    return QWidget::eventFilter(watched, event);
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    QSize size = picture_.size();
    // Only shrinking happens: a 100x50 picture in a 400x300 widget is drawn at its own size at
    // (150,125).
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture_);
}

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A press dragged off the widget and released outside it is not a click.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void TImage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}

QImage LoadPictureFile(const std::string& Name)
{
    QImageReader reader(QString::fromStdString(FileSystemName(Name)));
    QImage picture = reader.read();
    if (picture.isNull())
        throw TUserError("Obrázok „" + Name + "“ sa nedá načítať: " + reader.errorString().toStdString());
    return picture;
}
