#include "qt/view/LabelReaders.h"

#include "qt/view/LabelLayer.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace orevin {

namespace {

class LabelReader : public QAccessibleInterface {
public:
    LabelReader(LabelLayer* layer, int index) : layer_(layer), index_(index) {}

    const LabelLayer* layer() const { return layer_.data(); }
    int index() const { return index_; }

    // The cache owns the reader and may keep it past the layer.
    bool isValid() const override { return !layer_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return layer_ ? layer_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(layer_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::StaticText; }

    QString text(QAccessible::Text kind) const override
    {
        if (!layer_)
            return {};
        const LabelLook& look = layer_->look(index_);
        if (kind == QAccessible::Name)
            return look.text;
        if (kind == QAccessible::Description)
            return QString::fromStdString(look.label->tooltip());
        return {};
    }

    QRect rect() const override
    {
        if (!layer_)
            return {};
        const QRect box = layer_->look(index_).box;
        return QRect(layer_->mapToGlobal(box.topLeft()), box.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !layer_ || !layer_->isVisible() || !layer_->look(index_).label->visible();
        return state;
    }

private:
    QPointer<LabelLayer> layer_;
    int index_;
};

class LayerReader : public QAccessibleWidget {
public:
    explicit LayerReader(LabelLayer* layer) : QAccessibleWidget(layer, QAccessible::Pane) {}

    int childCount() const override { return layer()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        children_.resize(static_cast<std::size_t>(childCount()), nullptr);
        QAccessibleInterface*& reader = children_[static_cast<std::size_t>(index)];
        if (!reader) {
            reader = new LabelReader(layer(), index);
            QAccessible::registerAccessibleInterface(reader);
        }
        return reader;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* reader = dynamic_cast<const LabelReader*>(child);
        return reader && reader->layer() == layer() ? reader->index() : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        return child(layer()->indexAt(layer()->mapFromGlobal(QPoint(x, y))));
    }

private:
    LabelLayer* layer() const { return static_cast<LabelLayer*>(widget()); }

    // Made on a reader's first visit: most runs never have one.
    mutable std::vector<QAccessibleInterface*> children_;
};

QAccessibleInterface* readerFor(const QString&, QObject* object)
{
    auto* layer = qobject_cast<LabelLayer*>(object);
    return layer ? new LayerReader(layer) : nullptr;
}

} // namespace

void installLabelReaders()
{
    static const bool installed = (QAccessible::installFactory(readerFor), true);
    (void)installed;
}

} // namespace orevin
