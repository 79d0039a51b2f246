-- "data_control.abs": connection strings of the business database per kind and of the host.
CREATE TABLE provider (
  PROV_NO VARCHAR(1) DEFAULT '',
  PROV_NAME VARCHAR(400) DEFAULT ''
);
CREATE TABLE Provider_Report (
  PROV_NO VARCHAR(1) NOT NULL PRIMARY KEY,
  PROV_NAME VARCHAR(400) DEFAULT ''
);
