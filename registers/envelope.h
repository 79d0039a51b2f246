#pragma once
// The envelope print of a register record: one band on an A4 page, printed once, with the
// sender block at the top and the addressee in the middle.
#include "platform/report/report.h"
#include "registers/registerrules.h"

#include <memory>

class QWidget;

namespace tamra::registers {

// The layout with its texts filled in; item names: "senderA", "senderB", "heading", "name",
// "line1", "line2", "line3".
std::unique_ptr<tamra::report::Report> envelopeReport(const EnvelopeText& text);

// Shows the envelope in a print preview, from which the user prints.
bool previewEnvelope(const EnvelopeText& text, QWidget* parent);

} // namespace tamra::registers
