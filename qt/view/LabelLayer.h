#pragma once
// All the window's labels, drawn by one transparent widget over the window's
// background: a widget per label made the start slow and every repaint walk
// hundreds of siblings. It takes the mouse only over a visible label, so
// elsewhere clicks go on to the window, or to an image stacked under it.

#include "qt/view/LabelLook.h"

#include <QCursor>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <unordered_map>
#include <vector>

class QHelpEvent;

namespace orevin {

class LabelLayer : public QWidget {
    Q_OBJECT

public:
    LabelLayer(const std::vector<Label*>& labels, const std::function<bool(const Label&)>& isClickable,
               const QCursor& clickCursor, QWidget* parent);

    void labelChanged(const Label& label, Change change);
    // Where images lie under the layer: there it lets the mouse through, but
    // not where a label is drawn over them.
    void showThrough(const QRegion& beneath);

    // Labels by their place in the model's order.
    int count() const { return static_cast<int>(looks_.size()); }
    const LabelLook& look(int index) const { return looks_[static_cast<std::size_t>(index)]; }
    int indexOf(const Label& label) const;
    // The visible label drawn on top at the point, or -1.
    int indexAt(QPoint point) const;

signals:
    void clicked(orevin::Label* label);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void showToolTip(QHelpEvent* event);
    void restack();
    void reshape();
    void tellReaders(int index);

    std::vector<LabelLook> looks_;
    std::unordered_map<const Label*, int> indices_;
    // The order labels are drawn in: the model's, as raised or lowered since.
    std::vector<int> stacking_;
    QCursor clickCursor_;
    QRegion beneath_;
    int pressed_ = -1;
    bool pointing_ = false;
};

} // namespace orevin
