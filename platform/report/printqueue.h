#pragma once
// Whether a printer's queue takes jobs. A CUPS queue can be set to reject them (cupsreject);
// Qt's printing then reports success while nothing is printed, so printing asks first.
#include <QString>

#include <functional>

namespace tamra::report {

struct QueueState {
    bool acceptsJobs = true;
    QString reason; // the queue's own message when it gives one
};

// The state of the named queue as the print system reports it; a queue the print system does
// not know (or a system without CUPS) counts as accepting.
QueueState queueState(const QString& printerName);

// Tests replace the lookup; an empty function restores the print system's.
using QueueStateLookup = std::function<QueueState(const QString& printerName)>;
void setQueueStateLookup(QueueStateLookup lookup);

// The message shown when a queue refuses jobs.
QString queueRefusesText(const QString& printerName, const QueueState& state);

} // namespace tamra::report
