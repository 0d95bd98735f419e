// Text between UTF-8 and Java. It travels as UTF-16, because what JNI calls UTF-8 garbles characters beyond U+FFFF.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Null reads as empty.
std::string fromJava(JNIEnv& env, jstring text);
/// A local reference; null, with an exception pending, when Java is out of memory.
jstring toJava(JNIEnv& env, std::string_view text);
