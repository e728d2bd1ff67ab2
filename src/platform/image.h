#pragma once
// The image component: shows one picture. Not docked, it takes the picture's size and shows
// it as it is; docked to fill its parent, it scales a larger picture down proportionally,
// centred.

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QImage& Picture);  // the image sizes itself to it unless docked
    const QImage& Picture() const { return picture_; }
    void SetFillParent(bool Fill);            // dock to the whole parent, or to no side
    bool FillsParent() const { return fill_; }

signals:
    void clicked();
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowParent();

    QImage picture_;
    bool fill_ = false;
};

// Loads a picture file (any format Qt reads, JPEG and PNG among them). Throws TUserError
// naming the file when it is no picture.
QImage LoadPictureFile(const std::string& Name);
