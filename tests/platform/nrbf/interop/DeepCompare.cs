// The one comparer of the .NET interop programs (the serializer's and the save file's), compiled
// into each of them.

using System;
using System.Collections;
using System.Collections.Generic;
using System.Reflection;

// Compares two object graphs member by member, so every value read is checked, not a chosen few.
// Floats may differ by a rounding (the game normalises rotations).
public static class Deep {
    public static void Compare(object actual, object expected, string path, List<string> differences) {
        if (actual == null || expected == null) {
            if (actual != expected) differences.Add(path + ": " + Show(actual) + " instead of " + Show(expected));
            return;
        }
        Type type = expected.GetType();
        if (actual.GetType() != type) {
            differences.Add(path + ": a " + actual.GetType() + " instead of a " + type);
        } else if (type == typeof(float)) {
            if (Math.Abs((float)actual - (float)expected) > 1e-5f) differences.Add(path + ": " + Show(actual) + " instead of " + Show(expected));
        } else if (type.IsPrimitive || type.IsEnum || type == typeof(string)) {
            if (!actual.Equals(expected)) differences.Add(path + ": " + Show(actual) + " instead of " + Show(expected));
        } else if (type.IsArray) {
            var a = (Array)actual;
            var e = (Array)expected;
            for (int d = 0; d < e.Rank; ++d) {
                if (a.Rank != e.Rank || a.GetLength(d) != e.GetLength(d)) {
                    differences.Add(path + ": array shape differs");
                    return;
                }
            }
            var items = new List<object>();
            foreach (object item in a) items.Add(item);
            int i = 0;
            foreach (object item in e) { Compare(items[i], item, path + "[" + i + "]", differences); ++i; }
        } else if (expected is IList) {
            var a = (IList)actual;
            var e = (IList)expected;
            if (a.Count != e.Count) {
                differences.Add(path + ": " + a.Count + " items instead of " + e.Count);
                return;
            }
            for (int i = 0; i < e.Count; ++i) Compare(a[i], e[i], path + "[" + i + "]", differences);
        } else {
            foreach (FieldInfo field in type.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic)) {
                Compare(field.GetValue(actual), field.GetValue(expected), path + "." + field.Name, differences);
            }
        }
    }

    static string Show(object value) { return value == null ? "null" : "'" + value + "'"; }
}
