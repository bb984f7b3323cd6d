#include "qt/StateDump.h"

#include <QFile>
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

} // namespace

bool writeStateDump(const QWidget& window, const QString& file)
{
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&out);
    stream << "window\t" << window.x() << ',' << window.y() << ',' << window.width() << ',' << window.height() << '\n';
    stream << "# name\tx,y,w,h\tvisible\tcolour\tfont px\tborder\ttooltip\ttext\n";
    for (const QLabel* label : window.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        const QRect box = label->geometry();
        stream << label->objectName() << '\t' << box.x() << ',' << box.y() << ',' << box.width() << ','
               << box.height() << '\t' << (label->isVisible() ? 1 : 0) << '\t'
               << label->palette().color(QPalette::WindowText).name() << '\t' << label->font().pixelSize() << '\t'
               << (label->frameShape() == QFrame::NoFrame ? 0 : 1) << '\t' << escaped(label->toolTip()) << '\t'
               << escaped(label->text()) << '\n';
    }
    return out.commit();
}

} // namespace orevin
