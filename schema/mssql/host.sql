-- Host database (MS SQL Server): the status of open repair jobs, replaced by each publishing.
CREATE TABLE send_report (
  serv_no   NVARCHAR(12) DEFAULT N'',
  cust_name NVARCHAR(100) DEFAULT N'',
  process   INT DEFAULT 0,
  fini_date NVARCHAR(10) DEFAULT N'',
  total     FLOAT DEFAULT 0
);
