#pragma once

// The external code sandbox the learner practises on. Both values are fixed when the application
// is built (CMake cache variables PYTHON_SANDBOX_URL and SANDBOX_SITE_NAME).

#include <QString>

namespace kelvara {

inline const QString PYTHON_SANDBOX_URL = QStringLiteral(KELVARA_PYTHON_SANDBOX_URL);
inline const QString SANDBOX_SITE_NAME = QStringLiteral(KELVARA_SANDBOX_SITE_NAME);

}  // namespace kelvara
