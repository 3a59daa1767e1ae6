# The manual page names the program's version: its .TH line must hold
# "ScoreLoft VERSION", VERSION being the project's (what --version prints).
# cmake -DMANUAL=doc/scoreloft.1 -DVERSION=x.y.z -P manualVersion.cmake
file(STRINGS "${MANUAL}" heading REGEX "^\\.TH ")
string(FIND "${heading}" "\"ScoreLoft ${VERSION}\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${MANUAL}: the .TH line (${heading}) does not name \"ScoreLoft ${VERSION}\", "
                      "the version of the program")
endif()
