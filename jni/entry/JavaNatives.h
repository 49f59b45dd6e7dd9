#pragma once
// The natives the app's Java classes declare, as one table: class, method, signature and
// the exported function. The same functions carry their standard JNI names, so the VM
// finds them either way; registering them explicitly serves a VM that did not load the
// library itself (the desktop game and the tests start their own).
#include <jni.h>

#include <string>
#include <vector>

struct JavaNative {
    std::string className;  // slash path
    const char* name;
    const char* signature;
    void* function;
};

const std::vector<JavaNative>& javaNatives();

// Registers every native whose class the VM can find; the others are skipped (logged,
// exception cleared). Returns the number of classes registered.
int registerJavaNatives(JNIEnv* env);

// The standard JNI export name of a native ("Java_" + mangled class and method).
std::string jniExportName(const std::string& className, const char* method);
