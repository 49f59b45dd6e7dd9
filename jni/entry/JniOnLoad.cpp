#include "JavaNatives.h"
#include "JniHelper.h"

// The VM loads the library: keep the VM for the bridge and make sure every native links.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    setJavaVM(vm);
    if (JNIEnv* env = getJNIEnv()) registerJavaNatives(env);
    return JNI_VERSION_1_4;
}
