INSERT INTO Sorvigsys (OF_ID, OF_NO, OF_NAME, LANGQUE, OS, OF_VERSION) VALUES (1, '000', 'ร้านตัวอย่าง', '0', '0', '558');
