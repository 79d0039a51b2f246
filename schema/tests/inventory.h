// The tables and columns every database is built with, in column order.
// Types: Vn text of width n, T long text, I integer, D floating point, ID auto-increment key,
// B picture; PK primary key, UNIQUE unique; other columns nullable with '' or 0 as default.
#pragma once
#include <string>
#include <vector>

namespace tamra::test::inventory {

// Pairs a table name with its expected columns in one comma-separated string, and gathers these
// pairs into three lists: the business database, the local working file and the host database.
// Layouts used by several tables are held once as named strings and copied or extended by
// concatenation, so one edit to such a string changes each table built from it, across lists too.
// The named strings must stay above the lists, because the lists read them while being
// initialised. Inside a string the comma is the only separator between columns, so a literal
// continued on the next line needs its comma kept.
struct InventoryTable {
    const char* name;
    std::string columns;
};

// clang-format off
// The settings row; the working file's copy adds two pictures.
inline const std::string kSettings =
    "OF_ID I PK, OF_NO V3, OF_NAME V80, OF_BRANCH V80, OF_ADD1 V80, OF_ADD2 V80, OF_ADD3 V80,"
    " OF_ADD4 V80, OF_ZIP V5, OF_ADD5 V1, OF_PHEAD V1, OF_STATE V1, OF_TAXID V13, OF_TEL V25,"
    " OF_FAX V25, OF_EMAIL V50, PREFIX0 V4, PREFIX1 V4, PREFIX2 V4, PREFIX3 V4, PREFIX4 V4,"
    " PREFIX5 V4, PREFIX6 V4, PREFIX7 V4, PREFIX8 V4, PREFIX9 V4, LINE1 V1, LINE2 V1, LINE3 V1,"
    " LINE4 V1, LINE5 V1, LINE6 V1, VIEW1 V1, FOOT1 V80, PRN_TOP D, PRN_LEFT D, COM_PORT V1,"
    " SKIN_BUSINESS V1, HAVE_VAT V1, TYPE_VAT V1, PACK V20, POS_CHK_STK V1, POS_PRINT V1,"
    " HIDE_DATE V1, OS V1, LANGQUE V1, FG_STOCK V1, PRN_C_TOP D, PRN_C_LEFT D, cheque_top D,"
    " cheque_left D, print_copy I, pos_confirm V1, auto_mix V1, pos_pass V1, AUTO_PILOT V1,"
    " OF_VERSION V10, OF_DEFAULT V1, VIEW2 V1, VIEW3 V1, VIEW4 V1, HEAD1 V80, HEAD2 V80,"
    " HEAD3 V80, HEAD4 V80, FOOT2 V80, FOOT3 V80, FOOT4 V80, PRN_PREVIEW V1, PRN_LOGO V1,"
    " SKIN_SERVICE V1, SKIN_RENT V1, APP_PATH V100, line9 V1, ctrl_stk V1, touch V1";
// The header layout of invoice, order0, tmpord and quotation (and their local copies).
inline const std::string kHeader =
    "inv_no V12 PK, of_no V3, ret_no V11, ref_bill V11, p_bill V16, inv_type V1, inv_date V10,"
    " inv_time V11, warn_date V10, ret_date V10, cust_no V10, cust_name V100, cust_card V13,"
    " cust_birth V10, sale_no V13, sale_name V80, ref_order V100, tax_rate D, total D, tax D,"
    " sum_total D, due_date V10, get_bill V10, fg_bill I, get_money V10, fg_money I, money_ok V10,"
    " fg_ok I, cust_cre V6, cust_disc D, earn D, discount D, fp V1, fg_end V1, fg_bye V1,"
    " id_code1 V20, id_code2 V20, id_code3 V20, id_code4 V20";
// The line layout of invoice1, order1, tmpord1 and quotation1 (and their local copies).
inline const std::string kLines =
    "auto ID, inv_no V12, of_no V3, inv_date V10, inv_time V11, cust_no V10, pro_no V15,"
    " pro_name V50, pro_mix V5, attrib V40, attrib2 V40, pro_qty D, pro_unit V40, unit_price D,"
    " earn D, warn_date V10, exp_date V10, discount D, v_status V1, price D, s_price D, fg_bill I,"
    " p_bill V16, tax_rate D, tax D, total D, cut_stock V1, stk_post D";
// Columns only invoice1 has beyond the shared line layout: credit notes and the carry-over.
inline const std::string kCreditLineColumns =
    "inv_ref V12, pro_sale D, pro_result D, old_total D, pro_pict V50, pro_brand V40,"
    " pro_model V100, pro_btu V45";
// A repair job header: service, and quo_serv with the same columns.
inline const std::string kJob =
    "serv_no V12 PK, pbill V16, of_no V3, serv_date V10, cust_no V10, cust_name V100,"
    " cust_cre V10, discount D, tax I, type V50, brand V45, model V45, color V15, ser_no1 V45,"
    " ser_no2 V45, locate V40, status V100, damage V100, recieve_no V4, maker_no V10,"
    " maker_name V80, maker_perc D, for_maker D, eval_date V10, fini_date V10, recv_date V10,"
    " due_date V10, next_date V10, next_time V5, next_serv V40, sum D, sdisc D, stax D, total D,"
    " process I, rem T, rem2 V150, earnest D, service D, spart D, fp V1, f_ok V1, warn_term V10,"
    " warn_date V10, spr_no V13, type_business V1, fg_ok I, FG_BILL I";
// A repair job line: quo_serv1; service1 adds pbill.
inline const std::string kJobLines =
    "auto ID, serv_no V12, of_no V3, serv_date V10, serv_time V8, qty D, spr_no V15, descrip V50,"
    " attrib V40, u_name V10, warn_term V10, warn_date V10, p_peru D, b_price D, disc D, sum D,"
    " tax_rate D, tax D, total D, cut_stock V1, stk_post D";
// The counter row, in the business database and the working file.
inline const std::string kCounters =
    "que_id I PK, of_no V3, que_inv_n V12, que_inv_v V12, que_ord_n V12, que_ord_v V12,"
    " que_quo2_n V12, que_quo2_v V12, que_quo_n V12, que_quo_v V12, que_srv_n V12, que_srv_v V12,"
    " QUE_REN_N V12, QUE_REN_V V12, QUE_RET_N V12, QUE_RET_V V12, RENT_ORD_N V12, RENT_ORD_V V12,"
    " SERV_ORD_N V12, SERV_ORD_V V12";
// Suppliers, in the business database and the working file; customers add two columns.
inline const std::string kSupplier =
    "cust_no V10 PK, cust_flag V1, cust_head V6, cust_name V100, cust_card V13, cust_birth V10,"
    " cust_attn V80, cust_add1 V80, cust_add2 V80, cust_add3 V80, cust_add4 V80, cust_add5 V1,"
    " cust_zip V5, cust_tel V25, cust_fax V25, cust_cre V6, cust_disc D, cust_group V1";
// Staff, in the business database and the working file.
inline const std::string kStaff =
    "sale_no V10 PK, sale_name V80, sale_com D, sale_add1 V80, sale_add2 V80, SALE_ADD3 V80,"
    " sale_add4 V80, sale_zip V5, sale_tel V25, salary D, div_no V3";

// Extended layouts add their columns after the shared ones, and the order counts. customer is the
// 18 supplier columns followed by cust_email and cust_favorite, 20 in all; invoice1 is the 28 line
// columns plus 8 more, 36 in all; service1 ends with pbill as column 22, after the 21 of
// kJobLines. The added part needs its own leading comma, which invoice1 supplies as a separate ",
// " because kCreditLineColumns starts without one. Leaving it out would fuse two column entries
// into one. market, brand and job list no unique business column, so the layout itself does not
// rule out duplicate values there.
inline const std::vector<InventoryTable> business = {
    {"Sorvigsys", kSettings},
    {"servsys",
     "of_id I PK, of_no V3, serv_no V11, prefix1 V4, prefix2 V4, prefix3 V4, prefix4 V4,"
     " pref_job V4, line1 V30, line2 V30, line3 V30, line4 V30, after_fi I, blank I, remark1 V100,"
     " remark2 V100, remark3 V100, catagory V1, f_per1 V1, f_per2 V1, f_per3 V1, maker_no V5,"
     " head1 V80, head2 V80, head3 V80, head4 V80, paper I, paper1 I, type1 I, type2 I, logo I,"
     " prn_preview V1, prn_logo V1, prn_top D, prn_left D, prn_barcode V1, prn_job V1, com_port V1,"
     " skin_service V1, type_vat V1, have_vat V1, paper2 I"},
    {"que", kCounters},
    {"market",
     "usrname V16, passwd V128, name V80, position V50, ac1 I, ac2 I, ac3 I, ac4 I, ac5 I, ac6 I,"
     " ac7 I, ac8 I, ac9 I, ac10 I, ac11 I, ac12 I, ac13 I, ac14 I, ac15 I, ac16 I, ac17 I, ac18 I,"
     " ac19 I, ac20 I, ac21 I, ac22 I, ac23 I, ac24 I, ac25 I, ac26 I, ac27 I, ac28 I, ac29 I,"
     " ac30 I, per_no V10, type_user V1"},
    {"customer", kSupplier + ", cust_email V100, cust_favorite T"},
    {"supply", kSupplier},
    {"sale", kStaff},
    {"maker",
     "mak_no V10 PK, mak_name V80, mak_com D, mak_add1 V80, mak_add2 V80, mak_add3 V80,"
     " mak_add4 V80, mak_zip V80, mak_tel V80, salary D"},
    {"product",
     "pro_no V15 PK, pro_name V50, attrib V20, pro_group V5, pro_bprice D, pro_sprice D,"
     " pro_rprice D, earn D, fine D, f_vat V1, warn_term V10, pro_total D, pro_unit V10,"
     " pro_pack V15, pro_rorder D, last_buy V10, last_sale V10, inven_no V2, inv_no V11, fp V1,"
     " pro_sp2 D, pro_sp3 D, pro_sp4 D, pro_sp5 D, cut_stock V1, tax_rate D, pro_brand V40,"
     " pro_type V100, pro_function V40, pro_search V100, lot_default V40, scale1 D, scale2 D,"
     " scale3 D, scale4 D, scale5 D, pro_mix V5, scale1_mix D, scale2_mix D, scale3_mix D,"
     " scale4_mix D, scale5_mix D, price1_mix D, price2_mix D, price3_mix D, price4_mix D,"
     " price5_mix D, how_no V5"},
    {"scale",
     "AUTO ID, SCALE1 D, SCALE2 D, SCALE3 D, SCALE4 D, SCALE5 D, SCALE6 D, SCALE7 D, SCALE8 D,"
     " ATTRIB V20"},
    {"scale_mix",
     "auto ID, pro_mix V5, pro_qty1 D, pro_qty2 D, pro_qty3 D, pro_price1 D, pro_price2 D,"
     " pro_price3 D, pro_qty4 D, pro_qty5 D, pro_price4 D, pro_price5 D, attrib V40"},
    {"declare_product",
     "DE_NO V3 PK, DE_SHOW V3, DE_PICT V17, DE_ALIASE V15, DE_PRO_NO V15, DE_PRO_NAME V50"},
    {"brand",
     "brand V45"},
    {"job_table",
     "job_auto ID, job_no V5 UNIQUE, job_name V100"},
    {"how",
     "how_no V5 PK, how_type V100, how_to1 V100, how_to2 V100, how_to3 V100, how_to4 V100"},
    {"service", kJob},
    {"service1", kJobLines + ", pbill V16"},
    {"job",
     "job_auto ID, serv_no V12, job_no V5, job_name V100"},
    {"quo_serv", kJob},
    {"quo_serv1", kJobLines},
    {"invoice", kHeader},
    {"invoice1", kLines + ", " + kCreditLineColumns},
    {"order0", kHeader},
    {"order1", kLines},
    {"tmpord", kHeader},
    {"tmpord1", kLines},
    {"quotation", kHeader},
    {"quotation1", kLines},
};

// This list repeats names from the business list, such as tmpord, que and sale, so a table name
// alone does not identify a layout; the list it comes from matters too. Sorvigsys is where the
// copies differ: here it has OF_MENU and OF_LOGO after the shared settings, the only picture
// columns in these layouts. The other repeated tables use the same named strings as their business
// counterparts, so an edit to kHeader, for instance, alters tmpord and order0 in both lists, and
// the scripts behind both databases must then follow. branch is a single column with no key.
inline const std::vector<InventoryTable> tamraLocal = {
    {"branch",
     "BRANCH V3"},
    {"Sorvigsys", kSettings + ", OF_MENU B, OF_LOGO B"},
    {"tmpord", kHeader},
    {"tmpord1", kLines},
    {"order0", kHeader},
    {"order1", kLines},
    {"que", kCounters},
    {"supply", kSupplier},
    {"sale", kStaff},
};

// The five columns have the same names and types as their counterparts in kJob, but they are
// written out here and not taken from it. Widening cust_name beyond V100 in the job layout
// therefore leaves this one unchanged, and the two must be kept in step by hand if values are to
// fit on both sides. No column is marked PK or UNIQUE, not even serv_no, which is the key in
// service, so this layout allows several rows for one job number.
inline const std::vector<InventoryTable> host = {
    {"send_report",
     "serv_no V12, cust_name V100, process I, fini_date V10, total D"},
};
// clang-format on

} // namespace tamra::test::inventory
