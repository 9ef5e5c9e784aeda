# Adds to the build tree's work folder (DST) every file of data/ (SRC) that it
# lacks. A file already there is never replaced, whatever its time: the
# program keeps the user's settings, diary, events and contacts in these
# files, so a shipped file that changed reaches an existing work folder only
# when its copy there is deleted (or the whole folder; the next build makes
# it again). The program and its astronomy library are build outputs written
# there by the build itself, not by this script.
#
# The program matches file names without regard to case, so a file is there
# when a file of that name in any case is. A folder of the work folder may be
# a link (Data or Backups moved elsewhere and linked back): the files under
# it are there like any other, so the search follows links. A file whose
# folder is a link that leads nowhere is left alone too: the copy would
# otherwise make a new folder in the link's place, or fail.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE shipped RELATIVE ${SRC} ${SRC}/*)
file(GLOB_RECURSE present FOLLOW_SYMLINKS LIST_DIRECTORIES false RELATIVE ${DST} ${DST}/*)
string(TOLOWER "${present}" present)
foreach(f IN LISTS shipped)
  string(TOLOWER "${f}" name)
  if(name IN_LIST present)
    continue()
  endif()
  set(to ${DST}/${f})
  # The exact name is there through a link, or a folder on its way is a link
  # that leads nowhere.
  set(reachable TRUE)
  set(at "${DST}")
  string(REPLACE "/" ";" parts "${f}")
  foreach(part IN LISTS parts)
    string(APPEND at "/${part}")
    if(IS_SYMLINK "${at}" AND NOT EXISTS "${at}")
      set(reachable FALSE)
      break()
    endif()
  endforeach()
  if(NOT reachable OR EXISTS "${to}")
    continue()
  endif()
  get_filename_component(dir ${to} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  file(COPY_FILE ${SRC}/${f} ${to})
endforeach()
