#pragma once
// Shared helper routines (amounts in words, Buddhist-era dates, terms, padding, CSV export).
