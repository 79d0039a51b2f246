#include "rights.h"

namespace tamra::rights {
namespace {

#define T QStringLiteral

std::vector<Right> build() {
    const QStringList repairReports{
        T("mmrep_service"),        T("mmrep_service_job"),     T("mmrep_servtax"),
        T("mmrep_service_budget"), T("mmrep_history_service"), T("mmrep_part_service"),
        T("mmrep_maker_service"),  T("mmrep_part_service0"),   T("mmrep_status1"),
        T("mmrep_status2"),        T("mmrep_status3"),         T("mmrep_status4"),
        T("mmrep_status5"),        T("mmrep_status_all"),      T("mmrep_appointment"),
        T("mmrepmaker_per"),
    };
    return {
        {1, T("กำหนดเลขใบสำคัญ"), {T("mmCheck_Head")}, {}},
        {2, T("เลือกฐานข้อมูล"), {T("mmchoose_database")}, {}},
        {3,
         T("EXPORT ข้อมูลไป Host"),
         {T("mmexport"), T("mmsend_report"), T("mmview_report"), T("mmsetup_host")},
         {}},
        {4, T("ลดขนาดข้อมูล"), {T("mmcut")}, {}},
        {5, T("ค้นหาสินค้า"), {T("mmsearch")}, {}},
        {6, T("ซื้อ / รับสินค้าเข้า"), {T("mminstock")}, {}},
        {7, T("ซ่อม สินค้า"), {T("mmservice")}, {}},
        {8, T("ขาย - จำหน่าย"), {T("mmoutstock")}, {}},
        {9, T("แก้ไข ขาย - จำหน่าย"), {}, {}},
        {10, T("ใบลดหนี้"), {T("mmcredit_note")}, {}},
        {11, T("ใบสั่งซื้อ"), {T("mmorder"), T("mmin_from_order")}, {}},
        {12, T("ใบเสนอราคา"), {T("mmquotation")}, {}},
        {13, T("ใบวางบิล / ใบรับวางบิล"), {T("mmpbill"), T("mmrbill"), T("mmpbillserv")}, {}},
        {14, T("สิทธิสำรอง (ไม่มีเมนู)"), {}, {}},
        {15, T("ซ่อม หน้าร้าน (POS)"), {}, {}},
        {16, T("ทะเบียนสินค้า"), {T("mmref_product"), T("mmref_brand")}, {}},
        {17, T("ทะเบียนลูกค้า (Customer)"), {T("mmref_customer")}, {}},
        {18, T("ทะเบียนผู้ขาย  (Supplyer)"), {T("mmref_supply")}, {}},
        {19, T("ทะเบียนพนักงาน / ช่าง"), {T("mmref_sale"), T("mmref_maker")}, {}},
        {20, T("งาน / ระดับราคาสินค้า"), {T("mmref_job"), T("mmref_scale")}, {T("mmref_scale_mix")}},
        {21, T("รายงานการซ่อม"), repairReports, {}},
        {22, T("ตั้งค่าการพิมพ์"), {T("mmref_print_serv"), T("mmref_print")}, {}},
        {23, T("สถานประกอบการ"), {T("mmref_office")}, {}},
        {24, T("ตั้งค่าระบบการทำงาน"), {T("mmref_sys")}, {}},
        {25, T("รายงานสินค้า"), {T("mmrep_product")}, {}},
        {26, T("รายงาน ซื้อ - ขาย"), {T("mmrep_buy"), T("mmrep_sale")}, {}},
        {27,
         T("รายงานทะเบียนลูกค้า ผู้ขาย พนักงาน"),
         {T("mmrep_cust"), T("mmrep_supply"), T("mmrep_sale_person")},
         {}},
        {28, T("รายงานรายรับ รายจ่าย"), {T("mmrep_profit")}, {}},
        {29,
         T("รายงานวิเคราะห์การขาย"),
         {T("mmana_in_out"), T("mmrep_stockcard"), T("mmrep_ana_name"), T("mmrep_ana_cust"),
          T("mmrep_ana_group")},
         {}},
        {30, T("พิมพ์เช็ค"), {T("mmprint_barcode"), T("mmprint_cheque")}, {}},
    };
}

#undef T

} // namespace

const std::vector<Right>& table() {
    static const std::vector<Right> t = build();
    return t;
}

QString columnName(int number) {
    return QStringLiteral("ac%1").arg(number);
}

QStringList columnNames() {
    QStringList names;
    for (int i = 1; i <= Count; ++i)
        names << columnName(i);
    return names;
}

QHash<QString, bool> menuStateFor(const Rights& r) {
    QHash<QString, bool> state;
    for (const Right& right : table()) {
        const bool on = r[right.number - 1];
        for (const QString& item : right.enables)
            state.insert(item, on);
        if (!on)
            for (const QString& item : right.offAlso)
                state.insert(item, false);
    }
    return state;
}

} // namespace tamra::rights
