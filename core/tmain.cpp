#include "tmain.h"

#include "core/sharedstate.h"
#include "core/startup.h"

#include <QMdiArea>

namespace tamra {

TMAIN::TMAIN(const QString& workingFolder, QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MAIN"));
    setCentralWidget(m_mdi);
    setWindowTitle(startup::DesignedCaption);
    FormCreate(workingFolder);
}

TMAIN::~TMAIN() = default;

void TMAIN::FormCreate(const QString& workingFolder)
{
    startup::Options options;
    options.workingFolder = workingFolder;
    const startup::Result r = startup::run(shared(), options);
    setWindowTitle(r.caption);
    m_terminate = r.terminate;
}

} // namespace tamra
