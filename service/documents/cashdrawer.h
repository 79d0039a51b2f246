#pragma once
// The cash drawer on a serial port. The drawer port setting ("App_Cash.txt") names COM1 to
// COM8 by "1" to "8"; "App_CashDevice.txt" in the application folder may give the device of each
// COM port, one a line (COM1 on the first line); a missing or empty line means /dev/ttyS0 to
// /dev/ttyS7.
#include <QString>

class QSerialPort;
class QWidget;

namespace tamra::service {

// 1 to 8 for "1" to "8"; 0 (no drawer) for anything else.
int cashDrawerComNumber(const QString& cashDrawerPort);
// The device of COMn for the installation in appPath (ends with "/").
QString cashDrawerDevice(const QString& appPath, int com);

// 9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF, 4096-byte buffer.
void configureDrawerPort(QSerialPort& port);

// Opens the device at 9600 baud, 8 data bits, no parity, 1 stop bit, XON/XOFF, sends the one
// character "0" and closes it. False, with the reason, when the port cannot be opened or written.
bool kickCashDrawer(const QString& device, QString* error = nullptr);

// The drawer of the shared drawer port setting. No drawer: nothing happens. A drawer that
// cannot be opened is reported and the caller goes on.
void OpenCashDrawer(QWidget* parent = nullptr);

} // namespace tamra::service
