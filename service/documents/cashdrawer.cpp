/*
 * Turns the drawer port setting into a COM number, then into a device, and sends that device one
 * byte through a port opened for this kick alone. OpenCashDrawer runs the chain and shows a
 * failure as a warning, so its callers have no result to check.
 */
#include "service/documents/cashdrawer.h"

#include "core/sharedstate.h"
#include "platform/messages.h"

#include <QFile>
#include <QSerialPort>
#include <QStringList>

namespace tamra::service {

int cashDrawerComNumber(const QString& cashDrawerPort) {
    const QString p = cashDrawerPort.trimmed();
    // Exactly one character may remain after trimming: " 3 " gives 3, while "10", "0" and an empty
    // setting give 0.
    if (p.size() != 1 || p[0] < QLatin1Char('1') || p[0] > QLatin1Char('8'))
        return 0;
    return p.toInt();
}

QString cashDrawerDevice(const QString& appPath, int com) {
    QFile file(appPath + QStringLiteral("App_CashDevice.txt"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // A short file or a blank line falls through to the default, so COM3 without a third line
        // opens /dev/ttyS2.
        if (com >= 1 && com <= lines.size() && !lines[com - 1].trimmed().isEmpty())
            return lines[com - 1].trimmed();
    }
    return QStringLiteral("/dev/ttyS%1").arg(com - 1);
}

void configureDrawerPort(QSerialPort& port) {
    port.setBaudRate(QSerialPort::Baud9600);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::SoftwareControl);
    port.setReadBufferSize(4096);
}

bool kickCashDrawer(const QString& device, QString* error) {
    QSerialPort port;
    port.setPortName(device);
    configureDrawerPort(port);
    if (!port.open(QIODevice::ReadWrite)) {
        if (error)
            *error = port.errorString();
        return false;
    }
    // write() only queues the byte; without the wait of up to 100 ms, closing the port could lose
    // it.
    const bool written = port.write("0", 1) == 1 && port.waitForBytesWritten(100);
    if (!written && error)
        *error = port.errorString();
    port.close();
    return written;
}

void OpenCashDrawer(QWidget* parent) {
    const SharedState& s = shared();
    const int com = cashDrawerComNumber(s.CashDrawerPort);
    if (com == 0)
        return;
    const QString device = cashDrawerDevice(s.AppPath, com);
    QString why;
    if (!kickCashDrawer(device, &why))
        tamra::ui::warning(QStringLiteral("เปิดลิ้นชักเก็บเงินที่ COM%1 (%2) ไม่ได้: %3").arg(com).arg(device, why), parent);
}

} // namespace tamra::service
