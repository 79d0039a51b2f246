#pragma once
// The narrow repair job form of the front desk: the repair job form in a smaller window. It is
// the job form itself with the table of what sets it apart (its open flag, its hand-over to the
// documents, its receipt button, its captions, its arrangement); everything else is the job
// form's.
#include "service/jobs/tserv_pro_wide.h"

namespace tamra::frontdesk {

// The narrow form's differences from the wide job form.
const tamra::service::JobFormTwin& narrowJobForm();

class TServ_Pro : public tamra::service::TServ_Pro_Wide {
    Q_OBJECT
public:
    explicit TServ_Pro(QWidget* parent = nullptr);
};

} // namespace tamra::frontdesk
