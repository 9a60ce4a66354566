#include "helpbrowser.h"

#include <QHelpEngineCore>
#include <QTextDocument>

namespace corvanta::help {

HelpBrowser::HelpBrowser(QHelpEngineCore *engine, QWidget *parent)
    : QTextBrowser(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("helpBrowser"));
    setAccessibleName(QStringLiteral("Help topic"));
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    if (name.scheme() != QLatin1String("qthelp"))
        return {}; // the help files link only inside themselves
    const QByteArray data = m_engine->fileData(name);
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
        return QString::fromUtf8(data);
    return data;
}

} // namespace corvanta::help
