#pragma once
// The one in-process JVM of a test program (a process can start only one), started with
// the invocation API and -Xcheck:jni, so that JNI misuse by the library shows up as a
// JVM message instead of passing silently.
#include <jni.h>
#include <string>
#include <variant>
#include <vector>

namespace testsupport {

// Class path of the Java doubles followed by the game's own classes: the doubles record
// every call the library makes, the game's classes declare the natives.
std::string javaDoublesClassPath();

// The game's desktop classes alone, as the desktop game runs them.
std::string gameJavaClassPath();

// Starts the JVM on first use (on the calling thread, which stays attached); later calls
// return the same VM whatever the class path.
JavaVM* startJvm(const std::string& classPath);

// The calling thread's environment (attaching it when needed); the JVM must be started.
JNIEnv* jvmEnv();

// Lines the JVM printed about JNI misuse (-Xcheck:jni warnings and errors) since the last call.
std::vector<std::string> takeJniWarnings();

// Standard UTF-8 to and from Java strings, through java.lang.String itself (JNI's own
// UTF functions speak modified UTF-8). A null Java string reads as "".
jstring newJavaString(JNIEnv* env, const std::string& utf8);
std::string javaStringBytes(JNIEnv* env, jstring text);

// One argument of a Java call: a string, an int, a boolean or a Java null.
using JavaArg = std::variant<std::string, int, bool, std::nullptr_t>;

// Calls a static void Java method, as the app's Java side would call a native. False (and
// the exception cleared) when the method is missing or the call threw.
bool callJavaStatic(const char* className, const char* method, const char* signature,
                    const std::vector<JavaArg>& args = {});

}  // namespace testsupport
