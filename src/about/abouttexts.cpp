#include "abouttexts.h"

#include "about_content.h"

namespace corvanta::ui {

const AboutTexts &aboutTexts() { return content::about; }

}  // namespace corvanta::ui
