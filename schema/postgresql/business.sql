-- Business database, PostgreSQL. Applied by the set-up tool to an empty database; the programs
-- never create or alter it. Every non-key column is nullable: rows of older databases
-- may hold NULLs. No foreign keys: codes are renamed and rows deleted while lines keep them.

CREATE TABLE Sorvigsys (
  OF_ID         INTEGER NOT NULL PRIMARY KEY,
  OF_NO         VARCHAR(3) DEFAULT '',
  OF_NAME       VARCHAR(80) DEFAULT '',
  OF_BRANCH     VARCHAR(80) DEFAULT '',
  OF_ADD1       VARCHAR(80) DEFAULT '',
  OF_ADD2       VARCHAR(80) DEFAULT '',
  OF_ADD3       VARCHAR(80) DEFAULT '',
  OF_ADD4       VARCHAR(80) DEFAULT '',
  OF_ZIP        VARCHAR(5) DEFAULT '',
  OF_ADD5       VARCHAR(1) DEFAULT '',
  OF_PHEAD      VARCHAR(1) DEFAULT '',
  OF_STATE      VARCHAR(1) DEFAULT '',
  OF_TAXID      VARCHAR(13) DEFAULT '',
  OF_TEL        VARCHAR(25) DEFAULT '',
  OF_FAX        VARCHAR(25) DEFAULT '',
  OF_EMAIL      VARCHAR(50) DEFAULT '',
  PREFIX0       VARCHAR(4) DEFAULT '',
  PREFIX1       VARCHAR(4) DEFAULT '',
  PREFIX2       VARCHAR(4) DEFAULT '',
  PREFIX3       VARCHAR(4) DEFAULT '',
  PREFIX4       VARCHAR(4) DEFAULT '',
  PREFIX5       VARCHAR(4) DEFAULT '',
  PREFIX6       VARCHAR(4) DEFAULT '',
  PREFIX7       VARCHAR(4) DEFAULT '',
  PREFIX8       VARCHAR(4) DEFAULT '',
  PREFIX9       VARCHAR(4) DEFAULT '',
  LINE1         VARCHAR(1) DEFAULT '',
  LINE2         VARCHAR(1) DEFAULT '',
  LINE3         VARCHAR(1) DEFAULT '',
  LINE4         VARCHAR(1) DEFAULT '',
  LINE5         VARCHAR(1) DEFAULT '',
  LINE6         VARCHAR(1) DEFAULT '',
  VIEW1         VARCHAR(1) DEFAULT '',
  FOOT1         VARCHAR(80) DEFAULT '',
  PRN_TOP       DOUBLE PRECISION DEFAULT 0,
  PRN_LEFT      DOUBLE PRECISION DEFAULT 0,
  COM_PORT      VARCHAR(1) DEFAULT '',
  SKIN_BUSINESS VARCHAR(1) DEFAULT '',
  HAVE_VAT      VARCHAR(1) DEFAULT '',
  TYPE_VAT      VARCHAR(1) DEFAULT '',
  PACK          VARCHAR(20) DEFAULT '',
  POS_CHK_STK   VARCHAR(1) DEFAULT '',
  POS_PRINT     VARCHAR(1) DEFAULT '',
  HIDE_DATE     VARCHAR(1) DEFAULT '',
  OS            VARCHAR(1) DEFAULT '',
  LANGQUE       VARCHAR(1) DEFAULT '',
  FG_STOCK      VARCHAR(1) DEFAULT '',
  PRN_C_TOP     DOUBLE PRECISION DEFAULT 0,
  PRN_C_LEFT    DOUBLE PRECISION DEFAULT 0,
  cheque_top    DOUBLE PRECISION DEFAULT 0,
  cheque_left   DOUBLE PRECISION DEFAULT 0,
  print_copy    INTEGER DEFAULT 0,
  pos_confirm   VARCHAR(1) DEFAULT '',
  auto_mix      VARCHAR(1) DEFAULT '',
  pos_pass      VARCHAR(1) DEFAULT '',
  AUTO_PILOT    VARCHAR(1) DEFAULT '',
  OF_VERSION    VARCHAR(10) DEFAULT '',
  OF_DEFAULT    VARCHAR(1) DEFAULT '',
  VIEW2         VARCHAR(1) DEFAULT '',
  VIEW3         VARCHAR(1) DEFAULT '',
  VIEW4         VARCHAR(1) DEFAULT '',
  HEAD1         VARCHAR(80) DEFAULT '',
  HEAD2         VARCHAR(80) DEFAULT '',
  HEAD3         VARCHAR(80) DEFAULT '',
  HEAD4         VARCHAR(80) DEFAULT '',
  FOOT2         VARCHAR(80) DEFAULT '',
  FOOT3         VARCHAR(80) DEFAULT '',
  FOOT4         VARCHAR(80) DEFAULT '',
  PRN_PREVIEW   VARCHAR(1) DEFAULT '',
  PRN_LOGO      VARCHAR(1) DEFAULT '',
  SKIN_SERVICE  VARCHAR(1) DEFAULT '',
  SKIN_RENT     VARCHAR(1) DEFAULT '',
  APP_PATH      VARCHAR(100) DEFAULT '',
  line9         VARCHAR(1) DEFAULT '',
  ctrl_stk      VARCHAR(1) DEFAULT '',
  touch         VARCHAR(1) DEFAULT ''
);

CREATE TABLE servsys (
  of_id        INTEGER NOT NULL PRIMARY KEY,
  of_no        VARCHAR(3) DEFAULT '',
  serv_no      VARCHAR(11) DEFAULT '',
  prefix1      VARCHAR(4) DEFAULT '',
  prefix2      VARCHAR(4) DEFAULT '',
  prefix3      VARCHAR(4) DEFAULT '',
  prefix4      VARCHAR(4) DEFAULT '',
  pref_job     VARCHAR(4) DEFAULT '',
  line1        VARCHAR(30) DEFAULT '',
  line2        VARCHAR(30) DEFAULT '',
  line3        VARCHAR(30) DEFAULT '',
  line4        VARCHAR(30) DEFAULT '',
  after_fi     INTEGER DEFAULT 0,
  blank        INTEGER DEFAULT 0,
  remark1      VARCHAR(100) DEFAULT '',
  remark2      VARCHAR(100) DEFAULT '',
  remark3      VARCHAR(100) DEFAULT '',
  catagory     VARCHAR(1) DEFAULT '',
  f_per1       VARCHAR(1) DEFAULT '',
  f_per2       VARCHAR(1) DEFAULT '',
  f_per3       VARCHAR(1) DEFAULT '',
  maker_no     VARCHAR(5) DEFAULT '',
  head1        VARCHAR(80) DEFAULT '',
  head2        VARCHAR(80) DEFAULT '',
  head3        VARCHAR(80) DEFAULT '',
  head4        VARCHAR(80) DEFAULT '',
  paper        INTEGER DEFAULT 0,
  paper1       INTEGER DEFAULT 0,
  type1        INTEGER DEFAULT 0,
  type2        INTEGER DEFAULT 0,
  logo         INTEGER DEFAULT 0,
  prn_preview  VARCHAR(1) DEFAULT '',
  prn_logo     VARCHAR(1) DEFAULT '',
  prn_top      DOUBLE PRECISION DEFAULT 0,
  prn_left     DOUBLE PRECISION DEFAULT 0,
  prn_barcode  VARCHAR(1) DEFAULT '',
  prn_job      VARCHAR(1) DEFAULT '',
  com_port     VARCHAR(1) DEFAULT '',
  skin_service VARCHAR(1) DEFAULT '',
  type_vat     VARCHAR(1) DEFAULT '',
  have_vat     VARCHAR(1) DEFAULT '',
  paper2       INTEGER DEFAULT 0
);

CREATE TABLE que (
  que_id     INTEGER NOT NULL PRIMARY KEY,
  of_no      VARCHAR(3) DEFAULT '',
  que_inv_n  VARCHAR(12) DEFAULT '',
  que_inv_v  VARCHAR(12) DEFAULT '',
  que_ord_n  VARCHAR(12) DEFAULT '',
  que_ord_v  VARCHAR(12) DEFAULT '',
  que_quo2_n VARCHAR(12) DEFAULT '',
  que_quo2_v VARCHAR(12) DEFAULT '',
  que_quo_n  VARCHAR(12) DEFAULT '',
  que_quo_v  VARCHAR(12) DEFAULT '',
  que_srv_n  VARCHAR(12) DEFAULT '',
  que_srv_v  VARCHAR(12) DEFAULT '',
  QUE_REN_N  VARCHAR(12) DEFAULT '',
  QUE_REN_V  VARCHAR(12) DEFAULT '',
  QUE_RET_N  VARCHAR(12) DEFAULT '',
  QUE_RET_V  VARCHAR(12) DEFAULT '',
  RENT_ORD_N VARCHAR(12) DEFAULT '',
  RENT_ORD_V VARCHAR(12) DEFAULT '',
  SERV_ORD_N VARCHAR(12) DEFAULT '',
  SERV_ORD_V VARCHAR(12) DEFAULT ''
);

CREATE TABLE market (
  usrname   VARCHAR(16) DEFAULT '',
  passwd    VARCHAR(128) DEFAULT '',
  name      VARCHAR(80) DEFAULT '',
  position  VARCHAR(50) DEFAULT '',
  ac1       INTEGER DEFAULT 0,
  ac2       INTEGER DEFAULT 0,
  ac3       INTEGER DEFAULT 0,
  ac4       INTEGER DEFAULT 0,
  ac5       INTEGER DEFAULT 0,
  ac6       INTEGER DEFAULT 0,
  ac7       INTEGER DEFAULT 0,
  ac8       INTEGER DEFAULT 0,
  ac9       INTEGER DEFAULT 0,
  ac10      INTEGER DEFAULT 0,
  ac11      INTEGER DEFAULT 0,
  ac12      INTEGER DEFAULT 0,
  ac13      INTEGER DEFAULT 0,
  ac14      INTEGER DEFAULT 0,
  ac15      INTEGER DEFAULT 0,
  ac16      INTEGER DEFAULT 0,
  ac17      INTEGER DEFAULT 0,
  ac18      INTEGER DEFAULT 0,
  ac19      INTEGER DEFAULT 0,
  ac20      INTEGER DEFAULT 0,
  ac21      INTEGER DEFAULT 0,
  ac22      INTEGER DEFAULT 0,
  ac23      INTEGER DEFAULT 0,
  ac24      INTEGER DEFAULT 0,
  ac25      INTEGER DEFAULT 0,
  ac26      INTEGER DEFAULT 0,
  ac27      INTEGER DEFAULT 0,
  ac28      INTEGER DEFAULT 0,
  ac29      INTEGER DEFAULT 0,
  ac30      INTEGER DEFAULT 0,
  per_no    VARCHAR(10) DEFAULT '',
  type_user VARCHAR(1) DEFAULT ''
);
CREATE INDEX ix_market_usrname ON market (usrname);
CREATE INDEX ix_market_per_no ON market (per_no);

CREATE TABLE customer (
  cust_no       VARCHAR(10) NOT NULL PRIMARY KEY,
  cust_flag     VARCHAR(1) DEFAULT '',
  cust_head     VARCHAR(6) DEFAULT '',
  cust_name     VARCHAR(100) DEFAULT '',
  cust_card     VARCHAR(13) DEFAULT '',
  cust_birth    VARCHAR(10) DEFAULT '',
  cust_attn     VARCHAR(80) DEFAULT '',
  cust_add1     VARCHAR(80) DEFAULT '',
  cust_add2     VARCHAR(80) DEFAULT '',
  cust_add3     VARCHAR(80) DEFAULT '',
  cust_add4     VARCHAR(80) DEFAULT '',
  cust_add5     VARCHAR(1) DEFAULT '',
  cust_zip      VARCHAR(5) DEFAULT '',
  cust_tel      VARCHAR(25) DEFAULT '',
  cust_fax      VARCHAR(25) DEFAULT '',
  cust_cre      VARCHAR(6) DEFAULT '',
  cust_disc     DOUBLE PRECISION DEFAULT 0,
  cust_group    VARCHAR(1) DEFAULT '',
  cust_email    VARCHAR(100) DEFAULT '',
  cust_favorite TEXT DEFAULT ''
);
CREATE INDEX ix_customer_name ON customer (cust_name NULLS FIRST, cust_no);
CREATE INDEX ix_customer_tel ON customer (cust_tel NULLS FIRST, cust_no);
CREATE UNIQUE INDEX ux_customer_code ON customer ((upper(cust_no)) COLLATE "C");
CREATE INDEX ix_customer_name_ci ON customer ((upper(cust_name)) COLLATE "C", cust_name, cust_no);
CREATE INDEX ix_customer_tel_ci ON customer ((upper(cust_tel)) COLLATE "C", cust_tel, cust_no);

CREATE TABLE supply (
  cust_no    VARCHAR(10) NOT NULL PRIMARY KEY,
  cust_flag  VARCHAR(1) DEFAULT '',
  cust_head  VARCHAR(6) DEFAULT '',
  cust_name  VARCHAR(100) DEFAULT '',
  cust_card  VARCHAR(13) DEFAULT '',
  cust_birth VARCHAR(10) DEFAULT '',
  cust_attn  VARCHAR(80) DEFAULT '',
  cust_add1  VARCHAR(80) DEFAULT '',
  cust_add2  VARCHAR(80) DEFAULT '',
  cust_add3  VARCHAR(80) DEFAULT '',
  cust_add4  VARCHAR(80) DEFAULT '',
  cust_add5  VARCHAR(1) DEFAULT '',
  cust_zip   VARCHAR(5) DEFAULT '',
  cust_tel   VARCHAR(25) DEFAULT '',
  cust_fax   VARCHAR(25) DEFAULT '',
  cust_cre   VARCHAR(6) DEFAULT '',
  cust_disc  DOUBLE PRECISION DEFAULT 0,
  cust_group VARCHAR(1) DEFAULT ''
);
CREATE INDEX ix_supply_name ON supply (cust_name NULLS FIRST, cust_no);
CREATE UNIQUE INDEX ux_supply_code ON supply ((upper(cust_no)) COLLATE "C");
CREATE INDEX ix_supply_name_ci ON supply ((upper(cust_name)) COLLATE "C", cust_name, cust_no);

CREATE TABLE sale (
  sale_no   VARCHAR(10) NOT NULL PRIMARY KEY,
  sale_name VARCHAR(80) DEFAULT '',
  sale_com  DOUBLE PRECISION DEFAULT 0,
  sale_add1 VARCHAR(80) DEFAULT '',
  sale_add2 VARCHAR(80) DEFAULT '',
  SALE_ADD3 VARCHAR(80) DEFAULT '',
  sale_add4 VARCHAR(80) DEFAULT '',
  sale_zip  VARCHAR(5) DEFAULT '',
  sale_tel  VARCHAR(25) DEFAULT '',
  salary    DOUBLE PRECISION DEFAULT 0,
  div_no    VARCHAR(3) DEFAULT ''
);
CREATE INDEX ix_sale_name ON sale (sale_name NULLS FIRST, sale_no);
CREATE UNIQUE INDEX ux_sale_code ON sale ((upper(sale_no)) COLLATE "C");
CREATE INDEX ix_sale_name_ci ON sale ((upper(sale_name)) COLLATE "C", sale_name, sale_no);

CREATE TABLE maker (
  mak_no   VARCHAR(10) NOT NULL PRIMARY KEY,
  mak_name VARCHAR(80) DEFAULT '',
  mak_com  DOUBLE PRECISION DEFAULT 0,
  mak_add1 VARCHAR(80) DEFAULT '',
  mak_add2 VARCHAR(80) DEFAULT '',
  mak_add3 VARCHAR(80) DEFAULT '',
  mak_add4 VARCHAR(80) DEFAULT '',
  mak_zip  VARCHAR(80) DEFAULT '',
  mak_tel  VARCHAR(80) DEFAULT '',
  salary   DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX ix_maker_name ON maker (mak_name NULLS FIRST, mak_no);
CREATE UNIQUE INDEX ux_maker_code ON maker ((upper(mak_no)) COLLATE "C");
CREATE INDEX ix_maker_name_ci ON maker ((upper(mak_name)) COLLATE "C", mak_name, mak_no);

CREATE TABLE product (
  pro_no       VARCHAR(15) NOT NULL PRIMARY KEY,
  pro_name     VARCHAR(50) DEFAULT '',
  attrib       VARCHAR(20) DEFAULT '',
  pro_group    VARCHAR(5) DEFAULT '',
  pro_bprice   DOUBLE PRECISION DEFAULT 0,
  pro_sprice   DOUBLE PRECISION DEFAULT 0,
  pro_rprice   DOUBLE PRECISION DEFAULT 0,
  earn         DOUBLE PRECISION DEFAULT 0,
  fine         DOUBLE PRECISION DEFAULT 0,
  f_vat        VARCHAR(1) DEFAULT '',
  warn_term    VARCHAR(10) DEFAULT '',
  pro_total    DOUBLE PRECISION DEFAULT 0,
  pro_unit     VARCHAR(10) DEFAULT '',
  pro_pack     VARCHAR(15) DEFAULT '',
  pro_rorder   DOUBLE PRECISION DEFAULT 0,
  last_buy     VARCHAR(10) DEFAULT '',
  last_sale    VARCHAR(10) DEFAULT '',
  inven_no     VARCHAR(2) DEFAULT '',
  inv_no       VARCHAR(11) DEFAULT '',
  fp           VARCHAR(1) DEFAULT '',
  pro_sp2      DOUBLE PRECISION DEFAULT 0,
  pro_sp3      DOUBLE PRECISION DEFAULT 0,
  pro_sp4      DOUBLE PRECISION DEFAULT 0,
  pro_sp5      DOUBLE PRECISION DEFAULT 0,
  cut_stock    VARCHAR(1) DEFAULT '',
  tax_rate     DOUBLE PRECISION DEFAULT 0,
  pro_brand    VARCHAR(40) DEFAULT '',
  pro_type     VARCHAR(100) DEFAULT '',
  pro_function VARCHAR(40) DEFAULT '',
  pro_search   VARCHAR(100) DEFAULT '',
  lot_default  VARCHAR(40) DEFAULT '',
  scale1       DOUBLE PRECISION DEFAULT 0,
  scale2       DOUBLE PRECISION DEFAULT 0,
  scale3       DOUBLE PRECISION DEFAULT 0,
  scale4       DOUBLE PRECISION DEFAULT 0,
  scale5       DOUBLE PRECISION DEFAULT 0,
  pro_mix      VARCHAR(5) DEFAULT '',
  scale1_mix   DOUBLE PRECISION DEFAULT 0,
  scale2_mix   DOUBLE PRECISION DEFAULT 0,
  scale3_mix   DOUBLE PRECISION DEFAULT 0,
  scale4_mix   DOUBLE PRECISION DEFAULT 0,
  scale5_mix   DOUBLE PRECISION DEFAULT 0,
  price1_mix   DOUBLE PRECISION DEFAULT 0,
  price2_mix   DOUBLE PRECISION DEFAULT 0,
  price3_mix   DOUBLE PRECISION DEFAULT 0,
  price4_mix   DOUBLE PRECISION DEFAULT 0,
  price5_mix   DOUBLE PRECISION DEFAULT 0,
  how_no       VARCHAR(5) DEFAULT ''
);
CREATE INDEX ix_product_name ON product (pro_name NULLS FIRST, pro_no);
CREATE INDEX ix_product_group ON product (pro_group NULLS FIRST, pro_no);
CREATE INDEX ix_product_brand ON product (pro_brand, pro_type);
CREATE UNIQUE INDEX ux_product_code ON product ((upper(pro_no)) COLLATE "C");
CREATE INDEX ix_product_name_ci ON product ((upper(pro_name)) COLLATE "C");
CREATE INDEX ix_product_group_ci ON product ((upper(pro_group)) COLLATE "C");

CREATE TABLE scale (
  AUTO   INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  SCALE1 DOUBLE PRECISION DEFAULT 0,
  SCALE2 DOUBLE PRECISION DEFAULT 0,
  SCALE3 DOUBLE PRECISION DEFAULT 0,
  SCALE4 DOUBLE PRECISION DEFAULT 0,
  SCALE5 DOUBLE PRECISION DEFAULT 0,
  SCALE6 DOUBLE PRECISION DEFAULT 0,
  SCALE7 DOUBLE PRECISION DEFAULT 0,
  SCALE8 DOUBLE PRECISION DEFAULT 0,
  ATTRIB VARCHAR(20) DEFAULT ''
);

CREATE TABLE scale_mix (
  auto       INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  pro_mix    VARCHAR(5) DEFAULT '',
  pro_qty1   DOUBLE PRECISION DEFAULT 0,
  pro_qty2   DOUBLE PRECISION DEFAULT 0,
  pro_qty3   DOUBLE PRECISION DEFAULT 0,
  pro_price1 DOUBLE PRECISION DEFAULT 0,
  pro_price2 DOUBLE PRECISION DEFAULT 0,
  pro_price3 DOUBLE PRECISION DEFAULT 0,
  pro_qty4   DOUBLE PRECISION DEFAULT 0,
  pro_qty5   DOUBLE PRECISION DEFAULT 0,
  pro_price4 DOUBLE PRECISION DEFAULT 0,
  pro_price5 DOUBLE PRECISION DEFAULT 0,
  attrib     VARCHAR(40) DEFAULT ''
);
CREATE INDEX ix_scale_mix_pro_mix ON scale_mix (pro_mix);

CREATE TABLE declare_product (
  DE_NO       VARCHAR(3) NOT NULL PRIMARY KEY,
  DE_SHOW     VARCHAR(3) DEFAULT '',
  DE_PICT     VARCHAR(17) DEFAULT '',
  DE_ALIASE   VARCHAR(15) DEFAULT '',
  DE_PRO_NO   VARCHAR(15) DEFAULT '',
  DE_PRO_NAME VARCHAR(50) DEFAULT ''
);

CREATE TABLE brand (
  brand VARCHAR(45) DEFAULT ''
);
CREATE INDEX ix_brand_brand ON brand (brand);

CREATE TABLE job_table (
  job_auto INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  job_no   VARCHAR(5) NOT NULL UNIQUE,
  job_name VARCHAR(100) DEFAULT ''
);
CREATE INDEX ix_job_table_name ON job_table (job_name);

CREATE TABLE how (
  how_no   VARCHAR(5) NOT NULL PRIMARY KEY,
  how_type VARCHAR(100) DEFAULT '',
  how_to1  VARCHAR(100) DEFAULT '',
  how_to2  VARCHAR(100) DEFAULT '',
  how_to3  VARCHAR(100) DEFAULT '',
  how_to4  VARCHAR(100) DEFAULT ''
);

CREATE TABLE service (
  serv_no       VARCHAR(12) NOT NULL PRIMARY KEY,
  pbill         VARCHAR(16) DEFAULT '',
  of_no         VARCHAR(3) DEFAULT '',
  serv_date     VARCHAR(10) DEFAULT '',
  cust_no       VARCHAR(10) DEFAULT '',
  cust_name     VARCHAR(100) DEFAULT '',
  cust_cre      VARCHAR(10) DEFAULT '',
  discount      DOUBLE PRECISION DEFAULT 0,
  tax           INTEGER DEFAULT 0,
  type          VARCHAR(50) DEFAULT '',
  brand         VARCHAR(45) DEFAULT '',
  model         VARCHAR(45) DEFAULT '',
  color         VARCHAR(15) DEFAULT '',
  ser_no1       VARCHAR(45) DEFAULT '',
  ser_no2       VARCHAR(45) DEFAULT '',
  locate        VARCHAR(40) DEFAULT '',
  status        VARCHAR(100) DEFAULT '',
  damage        VARCHAR(100) DEFAULT '',
  recieve_no    VARCHAR(4) DEFAULT '',
  maker_no      VARCHAR(10) DEFAULT '',
  maker_name    VARCHAR(80) DEFAULT '',
  maker_perc    DOUBLE PRECISION DEFAULT 0,
  for_maker     DOUBLE PRECISION DEFAULT 0,
  eval_date     VARCHAR(10) DEFAULT '',
  fini_date     VARCHAR(10) DEFAULT '',
  recv_date     VARCHAR(10) DEFAULT '',
  due_date      VARCHAR(10) DEFAULT '',
  next_date     VARCHAR(10) DEFAULT '',
  next_time     VARCHAR(5) DEFAULT '',
  next_serv     VARCHAR(40) DEFAULT '',
  sum           DOUBLE PRECISION DEFAULT 0,
  sdisc         DOUBLE PRECISION DEFAULT 0,
  stax          DOUBLE PRECISION DEFAULT 0,
  total         DOUBLE PRECISION DEFAULT 0,
  process       INTEGER DEFAULT 0,
  rem           TEXT DEFAULT '',
  rem2          VARCHAR(150) DEFAULT '',
  earnest       DOUBLE PRECISION DEFAULT 0,
  service       DOUBLE PRECISION DEFAULT 0,
  spart         DOUBLE PRECISION DEFAULT 0,
  fp            VARCHAR(1) DEFAULT '',
  f_ok          VARCHAR(1) DEFAULT '',
  warn_term     VARCHAR(10) DEFAULT '',
  warn_date     VARCHAR(10) DEFAULT '',
  spr_no        VARCHAR(13) DEFAULT '',
  type_business VARCHAR(1) DEFAULT '',
  fg_ok         INTEGER DEFAULT 0,
  FG_BILL       INTEGER DEFAULT 0
);
CREATE INDEX ix_service_ser ON service ((substr(serv_no,1,5)), serv_no);
CREATE INDEX ix_service_process ON service (process);
CREATE INDEX ix_service_pbill ON service (pbill, fg_ok);
CREATE INDEX ix_service_due ON service ((substr(due_date,7,4)||substr(due_date,4,2)||substr(due_date,1,2)));
CREATE INDEX ix_service_date ON service ((substr(serv_date,7,4)||substr(serv_date,4,2)||substr(serv_date,1,2)));
CREATE INDEX ix_service_recv ON service ((substr(recv_date,7,4)||substr(recv_date,4,2)||substr(recv_date,1,2)));
CREATE INDEX ix_service_fini ON service ((substr(fini_date,7,4)||substr(fini_date,4,2)||substr(fini_date,1,2)));
CREATE INDEX ix_service_next ON service ((substr(next_date,7,4)||substr(next_date,4,2)||substr(next_date,1,2)));
CREATE INDEX ix_service_ym ON service ((substr(serv_date,7,4)), (substr(serv_date,4,2)));
CREATE INDEX ix_service_ser_no1 ON service (ser_no1);
CREATE INDEX ix_service_cust ON service (cust_no, cust_name);
CREATE INDEX ix_service_cust_name ON service (cust_name);
CREATE INDEX ix_service_maker_name ON service (maker_name);
CREATE INDEX ix_service_maker_no ON service (maker_no);
CREATE INDEX ix_service_of_no ON service (of_no);

CREATE TABLE service1 (
  auto      INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  serv_no   VARCHAR(12) DEFAULT '',
  of_no     VARCHAR(3) DEFAULT '',
  serv_date VARCHAR(10) DEFAULT '',
  serv_time VARCHAR(8) DEFAULT '',
  qty       DOUBLE PRECISION DEFAULT 0,
  spr_no    VARCHAR(15) DEFAULT '',
  descrip   VARCHAR(50) DEFAULT '',
  attrib    VARCHAR(40) DEFAULT '',
  u_name    VARCHAR(10) DEFAULT '',
  warn_term VARCHAR(10) DEFAULT '',
  warn_date VARCHAR(10) DEFAULT '',
  p_peru    DOUBLE PRECISION DEFAULT 0,
  b_price   DOUBLE PRECISION DEFAULT 0,
  disc      DOUBLE PRECISION DEFAULT 0,
  sum       DOUBLE PRECISION DEFAULT 0,
  tax_rate  DOUBLE PRECISION DEFAULT 0,
  tax       DOUBLE PRECISION DEFAULT 0,
  total     DOUBLE PRECISION DEFAULT 0,
  cut_stock VARCHAR(1) DEFAULT '',
  stk_post  DOUBLE PRECISION DEFAULT 0,
  pbill     VARCHAR(16) DEFAULT ''
);
CREATE INDEX ix_service1_doc ON service1 (serv_no, auto);
CREATE INDEX ix_service1_lot ON service1 (spr_no, attrib, qty);

CREATE TABLE job (
  job_auto INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  serv_no  VARCHAR(12) DEFAULT '',
  job_no   VARCHAR(5) DEFAULT '',
  job_name VARCHAR(100) DEFAULT ''
);
CREATE INDEX ix_job_doc ON job (serv_no, job_auto);

CREATE TABLE quo_serv (
  serv_no       VARCHAR(12) NOT NULL PRIMARY KEY,
  pbill         VARCHAR(16) DEFAULT '',
  of_no         VARCHAR(3) DEFAULT '',
  serv_date     VARCHAR(10) DEFAULT '',
  cust_no       VARCHAR(10) DEFAULT '',
  cust_name     VARCHAR(100) DEFAULT '',
  cust_cre      VARCHAR(10) DEFAULT '',
  discount      DOUBLE PRECISION DEFAULT 0,
  tax           INTEGER DEFAULT 0,
  type          VARCHAR(50) DEFAULT '',
  brand         VARCHAR(45) DEFAULT '',
  model         VARCHAR(45) DEFAULT '',
  color         VARCHAR(15) DEFAULT '',
  ser_no1       VARCHAR(45) DEFAULT '',
  ser_no2       VARCHAR(45) DEFAULT '',
  locate        VARCHAR(40) DEFAULT '',
  status        VARCHAR(100) DEFAULT '',
  damage        VARCHAR(100) DEFAULT '',
  recieve_no    VARCHAR(4) DEFAULT '',
  maker_no      VARCHAR(10) DEFAULT '',
  maker_name    VARCHAR(80) DEFAULT '',
  maker_perc    DOUBLE PRECISION DEFAULT 0,
  for_maker     DOUBLE PRECISION DEFAULT 0,
  eval_date     VARCHAR(10) DEFAULT '',
  fini_date     VARCHAR(10) DEFAULT '',
  recv_date     VARCHAR(10) DEFAULT '',
  due_date      VARCHAR(10) DEFAULT '',
  next_date     VARCHAR(10) DEFAULT '',
  next_time     VARCHAR(5) DEFAULT '',
  next_serv     VARCHAR(40) DEFAULT '',
  sum           DOUBLE PRECISION DEFAULT 0,
  sdisc         DOUBLE PRECISION DEFAULT 0,
  stax          DOUBLE PRECISION DEFAULT 0,
  total         DOUBLE PRECISION DEFAULT 0,
  process       INTEGER DEFAULT 0,
  rem           TEXT DEFAULT '',
  rem2          VARCHAR(150) DEFAULT '',
  earnest       DOUBLE PRECISION DEFAULT 0,
  service       DOUBLE PRECISION DEFAULT 0,
  spart         DOUBLE PRECISION DEFAULT 0,
  fp            VARCHAR(1) DEFAULT '',
  f_ok          VARCHAR(1) DEFAULT '',
  warn_term     VARCHAR(10) DEFAULT '',
  warn_date     VARCHAR(10) DEFAULT '',
  spr_no        VARCHAR(13) DEFAULT '',
  type_business VARCHAR(1) DEFAULT '',
  fg_ok         INTEGER DEFAULT 0,
  FG_BILL       INTEGER DEFAULT 0
);

CREATE TABLE quo_serv1 (
  auto      INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  serv_no   VARCHAR(12) DEFAULT '',
  of_no     VARCHAR(3) DEFAULT '',
  serv_date VARCHAR(10) DEFAULT '',
  serv_time VARCHAR(8) DEFAULT '',
  qty       DOUBLE PRECISION DEFAULT 0,
  spr_no    VARCHAR(15) DEFAULT '',
  descrip   VARCHAR(50) DEFAULT '',
  attrib    VARCHAR(40) DEFAULT '',
  u_name    VARCHAR(10) DEFAULT '',
  warn_term VARCHAR(10) DEFAULT '',
  warn_date VARCHAR(10) DEFAULT '',
  p_peru    DOUBLE PRECISION DEFAULT 0,
  b_price   DOUBLE PRECISION DEFAULT 0,
  disc      DOUBLE PRECISION DEFAULT 0,
  sum       DOUBLE PRECISION DEFAULT 0,
  tax_rate  DOUBLE PRECISION DEFAULT 0,
  tax       DOUBLE PRECISION DEFAULT 0,
  total     DOUBLE PRECISION DEFAULT 0,
  cut_stock VARCHAR(1) DEFAULT '',
  stk_post  DOUBLE PRECISION DEFAULT 0
);

CREATE TABLE invoice (
  inv_no     VARCHAR(12) NOT NULL PRIMARY KEY,
  of_no      VARCHAR(3) DEFAULT '',
  ret_no     VARCHAR(11) DEFAULT '',
  ref_bill   VARCHAR(11) DEFAULT '',
  p_bill     VARCHAR(16) DEFAULT '',
  inv_type   VARCHAR(1) DEFAULT '',
  inv_date   VARCHAR(10) DEFAULT '',
  inv_time   VARCHAR(11) DEFAULT '',
  warn_date  VARCHAR(10) DEFAULT '',
  ret_date   VARCHAR(10) DEFAULT '',
  cust_no    VARCHAR(10) DEFAULT '',
  cust_name  VARCHAR(100) DEFAULT '',
  cust_card  VARCHAR(13) DEFAULT '',
  cust_birth VARCHAR(10) DEFAULT '',
  sale_no    VARCHAR(13) DEFAULT '',
  sale_name  VARCHAR(80) DEFAULT '',
  ref_order  VARCHAR(100) DEFAULT '',
  tax_rate   DOUBLE PRECISION DEFAULT 0,
  total      DOUBLE PRECISION DEFAULT 0,
  tax        DOUBLE PRECISION DEFAULT 0,
  sum_total  DOUBLE PRECISION DEFAULT 0,
  due_date   VARCHAR(10) DEFAULT '',
  get_bill   VARCHAR(10) DEFAULT '',
  fg_bill    INTEGER DEFAULT 0,
  get_money  VARCHAR(10) DEFAULT '',
  fg_money   INTEGER DEFAULT 0,
  money_ok   VARCHAR(10) DEFAULT '',
  fg_ok      INTEGER DEFAULT 0,
  cust_cre   VARCHAR(6) DEFAULT '',
  cust_disc  DOUBLE PRECISION DEFAULT 0,
  earn       DOUBLE PRECISION DEFAULT 0,
  discount   DOUBLE PRECISION DEFAULT 0,
  fp         VARCHAR(1) DEFAULT '',
  fg_end     VARCHAR(1) DEFAULT '',
  fg_bye     VARCHAR(1) DEFAULT '',
  id_code1   VARCHAR(20) DEFAULT '',
  id_code2   VARCHAR(20) DEFAULT '',
  id_code3   VARCHAR(20) DEFAULT '',
  id_code4   VARCHAR(20) DEFAULT ''
);
CREATE INDEX ix_invoice_ser ON invoice ((substr(inv_no,1,5)), inv_no);
CREATE INDEX ix_invoice_date ON invoice ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)), of_no);
CREATE INDEX ix_invoice_datetime ON invoice ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)||inv_time));
CREATE INDEX ix_invoice_ym ON invoice ((substr(inv_date,7,4)), (substr(inv_date,4,2)));
CREATE INDEX ix_invoice_due ON invoice ((substr(due_date,7,4)||substr(due_date,4,2)||substr(due_date,1,2)));
CREATE INDEX ix_invoice_pbill ON invoice (p_bill, fg_ok);
CREATE INDEX ix_invoice_of_no ON invoice (of_no);
CREATE INDEX ix_invoice_cust_name ON invoice (cust_name);
CREATE INDEX ix_invoice_sale_name ON invoice (sale_name);
CREATE INDEX ix_invoice_sale_no ON invoice (sale_no);

CREATE TABLE invoice1 (
  auto       INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  inv_no     VARCHAR(12) DEFAULT '',
  of_no      VARCHAR(3) DEFAULT '',
  inv_date   VARCHAR(10) DEFAULT '',
  inv_time   VARCHAR(11) DEFAULT '',
  cust_no    VARCHAR(10) DEFAULT '',
  pro_no     VARCHAR(15) DEFAULT '',
  pro_name   VARCHAR(50) DEFAULT '',
  pro_mix    VARCHAR(5) DEFAULT '',
  attrib     VARCHAR(40) DEFAULT '',
  attrib2    VARCHAR(40) DEFAULT '',
  pro_qty    DOUBLE PRECISION DEFAULT 0,
  pro_unit   VARCHAR(40) DEFAULT '',
  unit_price DOUBLE PRECISION DEFAULT 0,
  earn       DOUBLE PRECISION DEFAULT 0,
  warn_date  VARCHAR(10) DEFAULT '',
  exp_date   VARCHAR(10) DEFAULT '',
  discount   DOUBLE PRECISION DEFAULT 0,
  v_status   VARCHAR(1) DEFAULT '',
  price      DOUBLE PRECISION DEFAULT 0,
  s_price    DOUBLE PRECISION DEFAULT 0,
  fg_bill    INTEGER DEFAULT 0,
  p_bill     VARCHAR(16) DEFAULT '',
  tax_rate   DOUBLE PRECISION DEFAULT 0,
  tax        DOUBLE PRECISION DEFAULT 0,
  total      DOUBLE PRECISION DEFAULT 0,
  cut_stock  VARCHAR(1) DEFAULT '',
  stk_post   DOUBLE PRECISION DEFAULT 0,
  inv_ref    VARCHAR(12) DEFAULT '',
  pro_sale   DOUBLE PRECISION DEFAULT 0,
  pro_result DOUBLE PRECISION DEFAULT 0,
  old_total  DOUBLE PRECISION DEFAULT 0,
  pro_pict   VARCHAR(50) DEFAULT '',
  pro_brand  VARCHAR(40) DEFAULT '',
  pro_model  VARCHAR(100) DEFAULT '',
  pro_btu    VARCHAR(45) DEFAULT ''
);
CREATE INDEX ix_invoice1_doc ON invoice1 (inv_no, auto);
CREATE INDEX ix_invoice1_lot ON invoice1 (pro_no, attrib, stk_post, pro_qty);
CREATE INDEX ix_invoice1_price ON invoice1 (pro_no, cust_no, unit_price);
CREATE INDEX ix_invoice1_serial ON invoice1 (attrib2);
CREATE INDEX ix_invoice1_date ON invoice1 ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX ix_invoice1_post ON invoice1 (stk_post, pro_no, pro_qty);

CREATE TABLE order0 (
  inv_no     VARCHAR(12) NOT NULL PRIMARY KEY,
  of_no      VARCHAR(3) DEFAULT '',
  ret_no     VARCHAR(11) DEFAULT '',
  ref_bill   VARCHAR(11) DEFAULT '',
  p_bill     VARCHAR(16) DEFAULT '',
  inv_type   VARCHAR(1) DEFAULT '',
  inv_date   VARCHAR(10) DEFAULT '',
  inv_time   VARCHAR(11) DEFAULT '',
  warn_date  VARCHAR(10) DEFAULT '',
  ret_date   VARCHAR(10) DEFAULT '',
  cust_no    VARCHAR(10) DEFAULT '',
  cust_name  VARCHAR(100) DEFAULT '',
  cust_card  VARCHAR(13) DEFAULT '',
  cust_birth VARCHAR(10) DEFAULT '',
  sale_no    VARCHAR(13) DEFAULT '',
  sale_name  VARCHAR(80) DEFAULT '',
  ref_order  VARCHAR(100) DEFAULT '',
  tax_rate   DOUBLE PRECISION DEFAULT 0,
  total      DOUBLE PRECISION DEFAULT 0,
  tax        DOUBLE PRECISION DEFAULT 0,
  sum_total  DOUBLE PRECISION DEFAULT 0,
  due_date   VARCHAR(10) DEFAULT '',
  get_bill   VARCHAR(10) DEFAULT '',
  fg_bill    INTEGER DEFAULT 0,
  get_money  VARCHAR(10) DEFAULT '',
  fg_money   INTEGER DEFAULT 0,
  money_ok   VARCHAR(10) DEFAULT '',
  fg_ok      INTEGER DEFAULT 0,
  cust_cre   VARCHAR(6) DEFAULT '',
  cust_disc  DOUBLE PRECISION DEFAULT 0,
  earn       DOUBLE PRECISION DEFAULT 0,
  discount   DOUBLE PRECISION DEFAULT 0,
  fp         VARCHAR(1) DEFAULT '',
  fg_end     VARCHAR(1) DEFAULT '',
  fg_bye     VARCHAR(1) DEFAULT '',
  id_code1   VARCHAR(20) DEFAULT '',
  id_code2   VARCHAR(20) DEFAULT '',
  id_code3   VARCHAR(20) DEFAULT '',
  id_code4   VARCHAR(20) DEFAULT ''
);
CREATE INDEX ix_order0_ser ON order0 ((substr(inv_no,1,5)), inv_no);
CREATE INDEX ix_order0_date ON order0 ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)), of_no);
CREATE INDEX ix_order0_ym ON order0 ((substr(inv_date,7,4)), (substr(inv_date,4,2)));
CREATE INDEX ix_order0_pbm ON order0 ((substr(p_bill,2,2)||substr(p_bill,4,2)));
CREATE INDEX ix_order0_pbill ON order0 (p_bill, fg_ok);
CREATE INDEX ix_order0_of_no ON order0 (of_no);
CREATE INDEX ix_order0_cust_name ON order0 (cust_name);

CREATE TABLE order1 (
  auto       INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  inv_no     VARCHAR(12) DEFAULT '',
  of_no      VARCHAR(3) DEFAULT '',
  inv_date   VARCHAR(10) DEFAULT '',
  inv_time   VARCHAR(11) DEFAULT '',
  cust_no    VARCHAR(10) DEFAULT '',
  pro_no     VARCHAR(15) DEFAULT '',
  pro_name   VARCHAR(50) DEFAULT '',
  pro_mix    VARCHAR(5) DEFAULT '',
  attrib     VARCHAR(40) DEFAULT '',
  attrib2    VARCHAR(40) DEFAULT '',
  pro_qty    DOUBLE PRECISION DEFAULT 0,
  pro_unit   VARCHAR(40) DEFAULT '',
  unit_price DOUBLE PRECISION DEFAULT 0,
  earn       DOUBLE PRECISION DEFAULT 0,
  warn_date  VARCHAR(10) DEFAULT '',
  exp_date   VARCHAR(10) DEFAULT '',
  discount   DOUBLE PRECISION DEFAULT 0,
  v_status   VARCHAR(1) DEFAULT '',
  price      DOUBLE PRECISION DEFAULT 0,
  s_price    DOUBLE PRECISION DEFAULT 0,
  fg_bill    INTEGER DEFAULT 0,
  p_bill     VARCHAR(16) DEFAULT '',
  tax_rate   DOUBLE PRECISION DEFAULT 0,
  tax        DOUBLE PRECISION DEFAULT 0,
  total      DOUBLE PRECISION DEFAULT 0,
  cut_stock  VARCHAR(1) DEFAULT '',
  stk_post   DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX ix_order1_doc ON order1 (inv_no, auto);
CREATE INDEX ix_order1_lot ON order1 (pro_no, attrib, stk_post, pro_qty);
CREATE INDEX ix_order1_price ON order1 (pro_no, cust_no, unit_price);
CREATE INDEX ix_order1_date ON order1 ((substr(inv_date,7,4)||substr(inv_date,4,2)||substr(inv_date,1,2)));
CREATE INDEX ix_order1_post ON order1 (stk_post, pro_no, pro_qty);

CREATE TABLE tmpord (
  inv_no     VARCHAR(12) NOT NULL PRIMARY KEY,
  of_no      VARCHAR(3) DEFAULT '',
  ret_no     VARCHAR(11) DEFAULT '',
  ref_bill   VARCHAR(11) DEFAULT '',
  p_bill     VARCHAR(16) DEFAULT '',
  inv_type   VARCHAR(1) DEFAULT '',
  inv_date   VARCHAR(10) DEFAULT '',
  inv_time   VARCHAR(11) DEFAULT '',
  warn_date  VARCHAR(10) DEFAULT '',
  ret_date   VARCHAR(10) DEFAULT '',
  cust_no    VARCHAR(10) DEFAULT '',
  cust_name  VARCHAR(100) DEFAULT '',
  cust_card  VARCHAR(13) DEFAULT '',
  cust_birth VARCHAR(10) DEFAULT '',
  sale_no    VARCHAR(13) DEFAULT '',
  sale_name  VARCHAR(80) DEFAULT '',
  ref_order  VARCHAR(100) DEFAULT '',
  tax_rate   DOUBLE PRECISION DEFAULT 0,
  total      DOUBLE PRECISION DEFAULT 0,
  tax        DOUBLE PRECISION DEFAULT 0,
  sum_total  DOUBLE PRECISION DEFAULT 0,
  due_date   VARCHAR(10) DEFAULT '',
  get_bill   VARCHAR(10) DEFAULT '',
  fg_bill    INTEGER DEFAULT 0,
  get_money  VARCHAR(10) DEFAULT '',
  fg_money   INTEGER DEFAULT 0,
  money_ok   VARCHAR(10) DEFAULT '',
  fg_ok      INTEGER DEFAULT 0,
  cust_cre   VARCHAR(6) DEFAULT '',
  cust_disc  DOUBLE PRECISION DEFAULT 0,
  earn       DOUBLE PRECISION DEFAULT 0,
  discount   DOUBLE PRECISION DEFAULT 0,
  fp         VARCHAR(1) DEFAULT '',
  fg_end     VARCHAR(1) DEFAULT '',
  fg_bye     VARCHAR(1) DEFAULT '',
  id_code1   VARCHAR(20) DEFAULT '',
  id_code2   VARCHAR(20) DEFAULT '',
  id_code3   VARCHAR(20) DEFAULT '',
  id_code4   VARCHAR(20) DEFAULT ''
);
CREATE INDEX ix_tmpord_ser ON tmpord ((substr(inv_no,1,5)), inv_no);

CREATE TABLE tmpord1 (
  auto       INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  inv_no     VARCHAR(12) DEFAULT '',
  of_no      VARCHAR(3) DEFAULT '',
  inv_date   VARCHAR(10) DEFAULT '',
  inv_time   VARCHAR(11) DEFAULT '',
  cust_no    VARCHAR(10) DEFAULT '',
  pro_no     VARCHAR(15) DEFAULT '',
  pro_name   VARCHAR(50) DEFAULT '',
  pro_mix    VARCHAR(5) DEFAULT '',
  attrib     VARCHAR(40) DEFAULT '',
  attrib2    VARCHAR(40) DEFAULT '',
  pro_qty    DOUBLE PRECISION DEFAULT 0,
  pro_unit   VARCHAR(40) DEFAULT '',
  unit_price DOUBLE PRECISION DEFAULT 0,
  earn       DOUBLE PRECISION DEFAULT 0,
  warn_date  VARCHAR(10) DEFAULT '',
  exp_date   VARCHAR(10) DEFAULT '',
  discount   DOUBLE PRECISION DEFAULT 0,
  v_status   VARCHAR(1) DEFAULT '',
  price      DOUBLE PRECISION DEFAULT 0,
  s_price    DOUBLE PRECISION DEFAULT 0,
  fg_bill    INTEGER DEFAULT 0,
  p_bill     VARCHAR(16) DEFAULT '',
  tax_rate   DOUBLE PRECISION DEFAULT 0,
  tax        DOUBLE PRECISION DEFAULT 0,
  total      DOUBLE PRECISION DEFAULT 0,
  cut_stock  VARCHAR(1) DEFAULT '',
  stk_post   DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX ix_tmpord1_doc ON tmpord1 (inv_no, auto);
CREATE INDEX ix_tmpord1_price ON tmpord1 (pro_no, cust_no, unit_price);

CREATE TABLE quotation (
  inv_no     VARCHAR(12) NOT NULL PRIMARY KEY,
  of_no      VARCHAR(3) DEFAULT '',
  ret_no     VARCHAR(11) DEFAULT '',
  ref_bill   VARCHAR(11) DEFAULT '',
  p_bill     VARCHAR(16) DEFAULT '',
  inv_type   VARCHAR(1) DEFAULT '',
  inv_date   VARCHAR(10) DEFAULT '',
  inv_time   VARCHAR(11) DEFAULT '',
  warn_date  VARCHAR(10) DEFAULT '',
  ret_date   VARCHAR(10) DEFAULT '',
  cust_no    VARCHAR(10) DEFAULT '',
  cust_name  VARCHAR(100) DEFAULT '',
  cust_card  VARCHAR(13) DEFAULT '',
  cust_birth VARCHAR(10) DEFAULT '',
  sale_no    VARCHAR(13) DEFAULT '',
  sale_name  VARCHAR(80) DEFAULT '',
  ref_order  VARCHAR(100) DEFAULT '',
  tax_rate   DOUBLE PRECISION DEFAULT 0,
  total      DOUBLE PRECISION DEFAULT 0,
  tax        DOUBLE PRECISION DEFAULT 0,
  sum_total  DOUBLE PRECISION DEFAULT 0,
  due_date   VARCHAR(10) DEFAULT '',
  get_bill   VARCHAR(10) DEFAULT '',
  fg_bill    INTEGER DEFAULT 0,
  get_money  VARCHAR(10) DEFAULT '',
  fg_money   INTEGER DEFAULT 0,
  money_ok   VARCHAR(10) DEFAULT '',
  fg_ok      INTEGER DEFAULT 0,
  cust_cre   VARCHAR(6) DEFAULT '',
  cust_disc  DOUBLE PRECISION DEFAULT 0,
  earn       DOUBLE PRECISION DEFAULT 0,
  discount   DOUBLE PRECISION DEFAULT 0,
  fp         VARCHAR(1) DEFAULT '',
  fg_end     VARCHAR(1) DEFAULT '',
  fg_bye     VARCHAR(1) DEFAULT '',
  id_code1   VARCHAR(20) DEFAULT '',
  id_code2   VARCHAR(20) DEFAULT '',
  id_code3   VARCHAR(20) DEFAULT '',
  id_code4   VARCHAR(20) DEFAULT ''
);
CREATE INDEX ix_quotation_ser ON quotation ((substr(inv_no,1,5)), inv_no);

CREATE TABLE quotation1 (
  auto       INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY,
  inv_no     VARCHAR(12) DEFAULT '',
  of_no      VARCHAR(3) DEFAULT '',
  inv_date   VARCHAR(10) DEFAULT '',
  inv_time   VARCHAR(11) DEFAULT '',
  cust_no    VARCHAR(10) DEFAULT '',
  pro_no     VARCHAR(15) DEFAULT '',
  pro_name   VARCHAR(50) DEFAULT '',
  pro_mix    VARCHAR(5) DEFAULT '',
  attrib     VARCHAR(40) DEFAULT '',
  attrib2    VARCHAR(40) DEFAULT '',
  pro_qty    DOUBLE PRECISION DEFAULT 0,
  pro_unit   VARCHAR(40) DEFAULT '',
  unit_price DOUBLE PRECISION DEFAULT 0,
  earn       DOUBLE PRECISION DEFAULT 0,
  warn_date  VARCHAR(10) DEFAULT '',
  exp_date   VARCHAR(10) DEFAULT '',
  discount   DOUBLE PRECISION DEFAULT 0,
  v_status   VARCHAR(1) DEFAULT '',
  price      DOUBLE PRECISION DEFAULT 0,
  s_price    DOUBLE PRECISION DEFAULT 0,
  fg_bill    INTEGER DEFAULT 0,
  p_bill     VARCHAR(16) DEFAULT '',
  tax_rate   DOUBLE PRECISION DEFAULT 0,
  tax        DOUBLE PRECISION DEFAULT 0,
  total      DOUBLE PRECISION DEFAULT 0,
  cut_stock  VARCHAR(1) DEFAULT '',
  stk_post   DOUBLE PRECISION DEFAULT 0
);
CREATE INDEX ix_quotation1_doc ON quotation1 (inv_no, auto);
CREATE INDEX ix_quotation1_price ON quotation1 (pro_no, cust_no, unit_price);
