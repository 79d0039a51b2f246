/*
 * Finds out whether a print queue takes jobs and words the refusal for the user. queueState asks
 * the installed lookup if there is one, otherwise CUPS; a build without CUPS returns a default
 * QueueState. A queue is marked as refusing only when CUPS says so outright, and only then is a
 * second request sent for the reason.
 */
#include "printqueue.h"

#ifdef TAMRA_HAVE_CUPS
#include <cups/cups.h>
#endif

#include <cstring>

namespace tamra::report {
namespace {

QueueStateLookup lookup;

#ifdef TAMRA_HAVE_CUPS
// The queue's state message (a refusal's reason, cupsreject -r): not among the options of a
// destination, so asked of the queue itself.
QString stateMessage(const char* printerUri) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, printerUri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    // cupsDoRequest frees the request, so only the response is deleted here. Without a response
    // the message stays empty.
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString message;
    if (ipp_attribute_t* a = response ? ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT) : nullptr)
        message = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
    ippDelete(response);
    return message;
}
#endif

QueueState systemQueueState(const QString& printerName) {
    QueueState state;
#ifdef TAMRA_HAVE_CUPS
    // Qt names a CUPS instance "queue/instance".
    const QByteArray name = printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
    // "office/draft" gives queue "office" and instance "draft". Without a slash the instance is
    // empty and goes to CUPS as a null pointer, which means the queue itself.
    const QByteArray instance = printerName.section(QLatin1Char('/'), 1).toUtf8();
    cups_dest_t* dest =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData());
    // A queue CUPS does not know keeps the default state.
    if (!dest)
        return state;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    if (accepting && (std::strcmp(accepting, "false") == 0 || std::strcmp(accepting, "0") == 0)) {
        state.acceptsJobs = false;
        if (const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options))
            state.reason = stateMessage(uri);
    }
    // The option strings, the URI among them, belong to dest, so it is freed after their last use.
    cupsFreeDests(1, dest);
#else
    Q_UNUSED(printerName);
#endif
    return state;
}

} // namespace

QueueState queueState(const QString& printerName) {
    return lookup ? lookup(printerName) : systemQueueState(printerName);
}

void setQueueStateLookup(QueueStateLookup l) {
    lookup = std::move(l);
}

QString queueRefusesText(const QString& printerName, const QueueState& state) {
    QString text = QStringLiteral("เครื่องพิมพ์ %1 ไม่รับงานพิมพ์ในขณะนี้").arg(printerName);
    // Joined after arg() has run, so a "%1" inside the reason stays as it is.
    if (!state.reason.isEmpty())
        text += QStringLiteral("\n") + state.reason;
    return text;
}

} // namespace tamra::report
