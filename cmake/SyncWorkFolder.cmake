# Adds to the build tree's work folder (DST) every file of data/ (SRC) that it
# lacks. A file already there is never replaced, whatever its time: the
# program keeps the user's settings, diary, events and contacts in these
# files, so a shipped file that changed reaches an existing work folder only
# when its copy there is deleted (or the whole folder; the next build makes
# it again). The program and its astronomy library are build outputs written
# there by the build itself, not by this script.
#
# The program matches file names without regard to case, so a file is there
# when a file of that name in any case is.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE shipped RELATIVE ${SRC} ${SRC}/*)
file(GLOB_RECURSE present RELATIVE ${DST} ${DST}/*)
string(TOLOWER "${present}" present)
foreach(f IN LISTS shipped)
  string(TOLOWER "${f}" name)
  if(name IN_LIST present)
    continue()
  endif()
  set(to ${DST}/${f})
  get_filename_component(dir ${to} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC}/${f} ${to})
endforeach()
