// matrix_math.cpp -- small fixed-size vectors and matrices for the layout
// engine, with the operators a reader expects. Templates are kept simple
// on purpose: the engine still builds with an old compiler on one target.

#include <cmath>
#include <cstring>
#include <iosfwd>
#include <ostream>

namespace geom {

// N components of T held inline; the default constructor zeroes them all.
template <class T, int N>
class Vec {
public:
    Vec() {
        for (int i = 0; i < N; ++i)
            v_[i] = T(0);
    }
    // Copies exactly N values with memcpy, so values must point at N elements and T must be
    // trivially copyable.
    explicit Vec(const T* values) {
        std::memcpy(v_, values, sizeof(v_));
    }

    // No bounds check: i must lie in 0..N-1.
    T& operator[](int i) {
        return v_[i];
    }
    const T& operator[](int i) const {
        return v_[i];
    }

    Vec& operator+=(const Vec& o) {
        for (int i = 0; i < N; ++i)
            v_[i] += o.v_[i];
        return *this;
    }
    Vec& operator-=(const Vec& o) {
        for (int i = 0; i < N; ++i)
            v_[i] -= o.v_[i];
        return *this;
    }
    Vec& operator*=(T s) {
        for (int i = 0; i < N; ++i)
            v_[i] *= s;
        return *this;
    }

    T dot(const Vec& o) const {
        T sum = T(0);
        for (int i = 0; i < N; ++i)
            sum += v_[i] * o.v_[i];
        return sum;
    }

    T length() const {
        return std::sqrt(dot(*this));
    }

    // A zero-length vector is returned unchanged rather than divided by zero.
    Vec normalized() const {
        const T len = length();
        Vec result(*this);
        if (len > T(0))
            result *= T(1) / len;
        return result;
    }

private:
    T v_[N];
};

// a is taken by value, so the copy is changed and returned and the caller's vector stays as it
// was.
template <class T, int N>
inline Vec<T, N> operator+(Vec<T, N> a, const Vec<T, N>& b) {
    return a += b;
}

template <class T, int N>
inline Vec<T, N> operator-(Vec<T, N> a, const Vec<T, N>& b) {
    return a -= b;
}

// T is deduced from both arguments, so the scalar must match exactly: a Vec3f times 2.0 (a double)
// fails to compile, while 2.0f works.
template <class T, int N>
inline Vec<T, N> operator*(Vec<T, N> a, T s) {
    return a *= s;
}

// Prints components comma-separated in parentheses, for example (1, 2, 3).
template <class T, int N>
std::ostream& operator<<(std::ostream& out, const Vec<T, N>& v) {
    out << '(';
    for (int i = 0; i < N; ++i)
        out << (i ? ", " : "") << v[i];
    return out << ')';
}

typedef Vec<float, 2> Vec2f;
typedef Vec<float, 3> Vec3f;
typedef Vec<double, 3> Vec3d;

// R rows by C columns stored row-major as a_[r][c], zeroed on construction.
template <class T, int R, int C>
class Mat {
public:
    Mat() {
        setZero();
    }

    // Ones go on the main diagonal up to the smaller dimension: a 2x3 matrix gets [0][0] and
    // [1][1].
    static Mat identity() {
        Mat m;
        for (int i = 0; i < (R < C ? R : C); ++i)
            m.a_[i][i] = T(1);
        return m;
    }

    void setZero() {
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c)
                a_[r][c] = T(0);
    }

    // Returns the row pointer so that m[r][c] works; neither index is checked.
    T* operator[](int r) {
        return a_[r];
    }
    const T* operator[](int r) const {
        return a_[r];
    }

    Mat<T, C, R> transposed() const {
        Mat<T, C, R> t;
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c)
                t[c][r] = a_[r][c];
        return t;
    }

    // Exact comparison with no tolerance, so results of float arithmetic may compare unequal.
    bool operator==(const Mat& o) const {
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c)
                if (a_[r][c] != o.a_[r][c])
                    return false;
        return true;
    }
    bool operator!=(const Mat& o) const {
        return !(*this == o);
    }

private:
    T a_[R][C];
};

// The inner dimension K must agree, which deduction enforces: a 2x3 times a 3x4 gives a 2x4.
template <class T, int R, int K, int C>
Mat<T, R, C> operator*(const Mat<T, R, K>& a, const Mat<T, K, C>& b) {
    Mat<T, R, C> m;
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            T sum = T(0);
            for (int k = 0; k < K; ++k)
                sum += a[r][k] * b[k][c];
            m[r][c] = sum;
        }
    return m;
}

// Treats v as a column vector: each result component is one row of m dotted with v.
template <class T, int R, int C>
Vec<T, R> operator*(const Mat<T, R, C>& m, const Vec<T, C>& v) {
    Vec<T, R> result;
    for (int r = 0; r < R; ++r) {
        T sum = T(0);
        for (int c = 0; c < C; ++c)
            sum += m[r][c] * v[c];
        result[r] = sum;
    }
    return result;
}

typedef Mat<float, 3, 3> Mat3f;
typedef Mat<float, 4, 4> Mat4f;

// Determinant of a 3x3 matrix by the rule of Sarrus.
inline float determinant(const Mat3f& m) {
    return m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] + m[0][2] * m[1][0] * m[2][1] - m[0][2] * m[1][1] * m[2][0] - m[0][0] * m[1][2] * m[2][1] - m[0][1] * m[1][0] * m[2][2];
}

// Inverse of a 3x3 matrix; false (and m unchanged) when it is singular.
bool invert(Mat3f& m, float epsilon = 1e-6f) {
    const float det = determinant(m);
    // A determinant inside (-epsilon, epsilon) counts as singular, and m is left untouched.
    if (det > -epsilon && det < epsilon)
        return false;
    // Every entry is computed into r before m is overwritten, because each one reads the original
    // m.
    const float inv = 1.0f / det;
    Mat3f r;
    r[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    r[0][1] = -(m[0][1] * m[2][2] - m[0][2] * m[2][1]) * inv;
    r[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r[1][0] = -(m[1][0] * m[2][2] - m[1][2] * m[2][0]) * inv;
    r[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r[1][2] = -(m[0][0] * m[1][2] - m[0][2] * m[1][0]) * inv;
    r[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    r[2][1] = -(m[0][0] * m[2][1] - m[0][1] * m[2][0]) * inv;
    r[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    m = r;
    return true;
}

// fovY is in radians, as std::tan expects; example: zNear 1 and zFar 3 give p[2][2] = 4 / -2 = -2
// and p[2][3] = 6 / -2 = -3, and p[3][2] = -1 makes the output w equal to -z.
Mat4f perspective(float fovY, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovY * 0.5f);
    Mat4f p;
    p[0][0] = f / aspect;
    p[1][1] = f;
    p[2][2] = (zFar + zNear) / (zNear - zFar);
    p[2][3] = (2.0f * zFar * zNear) / (zNear - zFar);
    p[3][2] = -1.0f;
    return p;
}

Mat4f lookAt(const Vec3f& eye, const Vec3f& center, const Vec3f& up) {
    // Forward direction; s = f × up and u = s × f complete the frame, so an up parallel to f gives
    // a zero s that normalized leaves at zero.
    Vec3f f = (center - eye).normalized();
    Vec3f s;
    s[0] = f[1] * up[2] - f[2] * up[1];
    s[1] = f[2] * up[0] - f[0] * up[2];
    s[2] = f[0] * up[1] - f[1] * up[0];
    s = s.normalized();
    Vec3f u;
    u[0] = s[1] * f[2] - s[2] * f[1];
    u[1] = s[2] * f[0] - s[0] * f[2];
    u[2] = s[0] * f[1] - s[1] * f[0];

    Mat4f m = Mat4f::identity();
    for (int i = 0; i < 3; ++i) {
        m[0][i] = s[i];
        m[1][i] = u[i];
        // Rows s, u and -f rotate the world into the eye frame; the last column then moves eye to
        // the origin.
        m[2][i] = -f[i];
    }
    m[0][3] = -s.dot(eye);
    m[1][3] = -u.dot(eye);
    // Positive because the third row is -f: -(-f)·eye = f·eye.
    m[2][3] = f.dot(eye);
    return m;
}

// Intersection of the segment p0-p1 with the plane through q with normal
// n; returns the parameter along the segment, or a negative value.
double intersectSegmentPlane(const Vec3d& p0, const Vec3d& p1, const Vec3d& q, const Vec3d& n, double tolerance) {
    const Vec3d d = p1 - p0;
    const double denominator = n.dot(d);
    // A segment parallel to the plane, within tolerance, has no single crossing and gets -1.
    if (std::fabs(denominator) < tolerance)
        return -1.0;
    const double t = n.dot(q - p0) / denominator;
    // A t just outside [0, 1] within tolerance is clamped: with tolerance 0.01, t = -0.005 gives
    // 0, while t = 1.2 gives -1.
    return (t < -tolerance || t > 1.0 + tolerance) ? -1.0 : (t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t));
}

// low and high start as zero vectors, so expanding a default Box always keeps the origin inside:
// adding (1, 2, 3) leaves low at (0, 0, 0).
struct Box {
    Vec3f low, high;

    // Both bounds are inclusive, so points on a face count as inside.
    bool contains(const Vec3f& p) const {
        return p[0] >= low[0] && p[0] <= high[0] && p[1] >= low[1] && p[1] <= high[1] && p[2] >= low[2] && p[2] <= high[2];
    }

    void expand(const Vec3f& p) {
        for (int i = 0; i < 3; ++i) {
            if (p[i] < low[i])
                low[i] = p[i];
            if (p[i] > high[i])
                high[i] = p[i];
        }
    }

    float volume() const {
        const Vec3f size = high - low;
        // A box with any inverted extent (high below low) has volume 0 rather than a negative
        // product.
        return size[0] < 0 || size[1] < 0 || size[2] < 0 ? 0.0f : size[0] * size[1] * size[2];
    }
};

} // namespace geom
