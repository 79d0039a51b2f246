-- Host database (PostgreSQL): the status of open repair jobs, replaced by each publishing.
CREATE TABLE send_report (
  serv_no   VARCHAR(12) DEFAULT '',
  cust_name VARCHAR(100) DEFAULT '',
  process   INTEGER DEFAULT 0,
  fini_date VARCHAR(10) DEFAULT '',
  total     DOUBLE PRECISION DEFAULT 0
);
