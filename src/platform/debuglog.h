#pragma once

#include <QLoggingCategory>

// The developer's debug log: a logging category, so the lines reach stderr or
// the journal and can be switched with QT_LOGGING_RULES ("silhoda.info=false").
Q_DECLARE_LOGGING_CATEGORY(lcSilhoda)
