-- Rows every business database is delivered with (PostgreSQL).
INSERT INTO Sorvigsys (OF_ID, OF_NO, OF_NAME, OF_BRANCH, PREFIX1, PREFIX2, PREFIX3, PREFIX4, PREFIX5, PREFIX6, PREFIX7, PREFIX8, LINE1, LINE2, LINE3, LINE4, LINE5, LINE6, VIEW1, PRN_TOP, PRN_LEFT, COM_PORT, SKIN_BUSINESS, HAVE_VAT, TYPE_VAT, PACK, POS_CHK_STK, POS_PRINT, HIDE_DATE, OS, LANGQUE, FG_STOCK, PRN_C_TOP, PRN_C_LEFT, cheque_top, cheque_left, print_copy, pos_confirm, auto_mix, pos_pass, AUTO_PILOT, OF_VERSION, OF_DEFAULT, VIEW2, VIEW3, VIEW4, PRN_PREVIEW, PRN_LOGO, SKIN_SERVICE, SKIN_RENT, line9, ctrl_stk, touch)
VALUES (1, '000', 'ร้านตัวอย่าง ซ่อมและขาย', '000', 'TINV', 'TINV', 'TREC', 'TREC', 'TORD', 'TORD', 'TQUO', 'TQUO', '1', '0', '0', '0', '0', '0', '0', 0, 0, '0', '0', '0', '0', '0', '0', '0', '1', '0', '0', '0', 0, 0, 0, 0, 1, '0', '0', '0', '0', '558', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0');
INSERT INTO servsys (of_id, of_no, prefix1, prefix2, line1, line2, line3, after_fi, blank, catagory, f_per1, paper, paper1, type1, type2, logo, prn_preview, prn_logo, prn_top, prn_left, prn_barcode, prn_job, paper2)
VALUES (1, '000', 'TSRV', 'TSRV', 'ใบรับซ่อม', 'ใบส่งคืนสินค้า', 'ใบเสร็จรับเงิน', 0, 0, '2', '0', 1, 1, 0, 0, 0, '0', '0', 0, 0, '0', '0', 1);
INSERT INTO que (que_id, of_no)
VALUES (1, '000');
INSERT INTO scale (SCALE1, SCALE2, SCALE3, SCALE4, SCALE5)
VALUES (1, 6, 12, 24, 48);
-- The quick-sale buttons, all blank: the register only updates them.
INSERT INTO declare_product (DE_NO, DE_SHOW, DE_PICT, DE_ALIASE, DE_PRO_NO, DE_PRO_NAME)
VALUES ('001', '1', '', 'ว่าง', '', ''),
       ('002', '2', '', 'ว่าง', '', ''),
       ('003', '3', '', 'ว่าง', '', ''),
       ('004', '4', '', 'ว่าง', '', ''),
       ('005', '5', '', 'ว่าง', '', ''),
       ('006', '6', '', 'ว่าง', '', ''),
       ('007', '7', '', 'ว่าง', '', ''),
       ('008', '8', '', 'ว่าง', '', ''),
       ('009', '9', '', 'ว่าง', '', ''),
       ('010', '10', '', 'ว่าง', '', ''),
       ('011', '11', '', 'ว่าง', '', ''),
       ('012', '12', '', 'ว่าง', '', ''),
       ('013', '13', '', 'ว่าง', '', ''),
       ('014', '14', '', 'ว่าง', '', ''),
       ('015', '15', '', 'ว่าง', '', ''),
       ('016', '16', '', 'ว่าง', '', ''),
       ('017', '17', '', 'ว่าง', '', ''),
       ('018', '18', '', 'ว่าง', '', ''),
       ('019', '19', '', 'ว่าง', '', ''),
       ('020', '20', '', 'ว่าง', '', '');
