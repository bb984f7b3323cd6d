#include "qt/app/StateDump.h"

#include "form/Form.h"
#include "qt/system/QtColours.h"
#include "qt/system/QtFonts.h"
#include "qt/view/ControlWidgets.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QSaveFile>
#include <QTextStream>

namespace orevin {

namespace {

// Tabs and line breaks would break the one-line-per-widget form.
QString escaped(QString text)
{
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"));
}

// "Label112", or "Label10(3)" for an element of a day-cell array.
QString nameOf(const Label& label)
{
    return QString::fromStdString(label.index() < 0 ? label.name()
                                                    : label.name() + "(" + std::to_string(label.index()) + ")");
}

struct Row {
    QString name;
    QRect box;
    bool visible;
    QColor colour;
    int fontPixels;
    bool border;
    QString tooltip;
    QString text;
};

void write(QTextStream& stream, const Row& row)
{
    stream << row.name << '\t' << row.box.x() << ',' << row.box.y() << ',' << row.box.width() << ',' << row.box.height()
           << '\t' << (row.visible ? 1 : 0) << '\t' << row.colour.name() << '\t' << row.fontPixels << '\t'
           << (row.border ? 1 : 0) << '\t' << escaped(row.tooltip) << '\t' << escaped(row.text) << '\n';
}

Row rowOf(const Label& label, const QWidget& window)
{
    return {nameOf(label),
            pixelRect(label.rect()),
            window.isVisible() && label.visible(),
            toQColor(label.foreColor()),
            toQFont(label.font()).pixelSize(),
            label.border(),
            QString::fromStdString(label.tooltip()),
            displayText(label.caption())};
}

Row rowOf(const QLabel& image)
{
    return {image.objectName(),       image.geometry(),
            image.isVisible(),        image.palette().color(QPalette::WindowText),
            image.font().pixelSize(), image.frameShape() != QFrame::NoFrame,
            image.toolTip(),          image.text()};
}

} // namespace

bool writeStateDump(Form& form, const QWidget& window, const QString& file)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&out);
    stream << "platform\t" << QGuiApplication::platformName() << '\n';
    stream << "window\t" << window.x() << ',' << window.y() << ',' << window.width() << ',' << window.height() << '\n';
    stream << "# name\tx,y,w,h\tvisible\tcolour\tfont px\tborder\ttooltip\ttext\n";
    for (const Label* label : form.allLabels())
        write(stream, rowOf(*label, window));
    for (const QLabel* image : window.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        write(stream, rowOf(*image));
    return out.commit();
}

} // namespace orevin
