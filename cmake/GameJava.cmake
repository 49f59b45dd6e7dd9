# The Debian JDK: javac for our Java classes and libjvm for the in-process JVM.
# Included by every folder that needs it; the targets it makes are global, so it runs once.
if(TARGET game_jvm)
  return()
endif()

if(NOT DEFINED ENV{JAVA_HOME} AND NOT JAVA_HOME)
  find_program(GAME_JAVAC javac PATHS /usr/bin NO_DEFAULT_PATH)
  if(GAME_JAVAC)
    get_filename_component(javac_real ${GAME_JAVAC} REALPATH)
    get_filename_component(java_bin ${javac_real} DIRECTORY)
    get_filename_component(JAVA_HOME ${java_bin} DIRECTORY)
  endif()
endif()

find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)

# Headers only: what the library itself needs (on a phone the JVM is already there).
add_library(game_jni_headers INTERFACE)
target_include_directories(game_jni_headers INTERFACE ${JNI_INCLUDE_DIRS})

# Headers and libjvm: what a program that starts its own JVM needs (the host, the tests).
add_library(game_jvm INTERFACE)
target_link_libraries(game_jvm INTERFACE game_jni_headers ${JAVA_JVM_LIBRARY})
