/*
 * shape_list.cpp
 *
 * A list of shapes with a reference-counted handle, written years ago by
 * several hands: the layout is not the same everywhere.
 */
#include <cassert>
#include <cmath>
#include <iostream>
#include <list>
#include <string>

namespace geometry {

const double PI = 3.14159265358979323846;

struct Point {
    double x, y;

    // The defaults make Point() the origin.
    Point(double px = 0.0, double py = 0.0)
        : x(px),
          y(py) {
    }
    Point operator+(const Point& other) const {
        return Point(x + other.x, y + other.y);
    }
    // Exact comparison of doubles, with no tolerance.
    bool operator==(const Point& other) const {
        return x == other.x && y == other.y;
    }
};

class Shape {
public:
    // The count starts at 0; the first Handle raises it to 1.
    Shape(const std::string& name)
        : m_name(name),
          m_refs(0) {
    }
    virtual ~Shape() {
    }

    virtual double area() const = 0;
    virtual double perimeter() const = 0;
    virtual void move(const Point& by) = 0;

    const std::string& name() const {
        return m_name;
    }

    void addRef() {
        ++m_refs;
    }
    // True when this call dropped the last reference; the caller must then delete the shape.
    bool release() {
        return --m_refs == 0;
    }

private:
    // Private copy operations keep a reference count from being duplicated along with the object.
    Shape(const Shape&);              // not copyable
    Shape& operator=(const Shape&);

    std::string m_name;
    int m_refs;
};

class Circle : public Shape {
public:
    Circle(const Point& centre, double radius)
        : Shape("circle"),
          m_centre(centre),
          m_radius(radius) {
        // Checked only in builds without NDEBUG.
        assert(radius >= 0.0);
    }

    double area() const {
        return PI * m_radius * m_radius;
    }
    double perimeter() const {
        return 2.0 * PI * m_radius;
    }
    void move(const Point& by) {
        m_centre = m_centre + by;
    }

private:
    Point m_centre;
    double m_radius;
};

class Polygon : public Shape {
public:
    typedef std::list<Point> PointList;

    Polygon(const std::string& name, const PointList& corners)
        : Shape(name),
          m_corners(corners) {
    }

    double area() const {
        // The shoelace formula over consecutive corners.
        double sum = 0.0;
        // For the square (0,0),(2,0),(2,2),(0,2) the terms are 0, 4, 4 and 0, so sum is 8 and the
        // area 4. fabs makes the result the same for clockwise and counter-clockwise corners.
        PointList::const_iterator a = m_corners.begin(), b;
        for (; a != m_corners.end(); ++a) {
            b = a;
            ++b;
            // The last corner pairs with the first to close the polygon.
            if (b == m_corners.end())
                b = m_corners.begin();
            sum += a->x * b->y - b->x * a->y;
        }
        return std::fabs(sum) / 2.0;
    }

    // Sums the edge lengths, including the closing edge; the square above gives 8 and an empty
    // list gives 0.
    double perimeter() const {
        double length = 0.0;
        for (PointList::const_iterator a = m_corners.begin(); a != m_corners.end(); ++a) {
            PointList::const_iterator b = a;
            if (++b == m_corners.end())
                b = m_corners.begin();
            const double dx = b->x - a->x, dy = b->y - a->y;
            length += std::sqrt(dx * dx + dy * dy);
        }
        return length;
    }

    void move(const Point& by) {
        for (PointList::iterator it = m_corners.begin(); it != m_corners.end(); ++it)
            *it = *it + by;
    }

private:
    PointList m_corners;
};

// A counted handle; the last handle to let go of a shape deletes it.
template <class T>
class Handle {
public:
    // The shape must come from new, since the last release deletes it.
    explicit Handle(T* shape = 0)
        : m_shape(shape) {
        if (m_shape)
            m_shape->addRef();
    }
    Handle(const Handle& other)
        : m_shape(other.m_shape) {
        if (m_shape)
            m_shape->addRef();
    }
    ~Handle() {
        reset();
    }

    // Adding the new reference before releasing the old one keeps self-assignment from deleting a
    // shape that is still held.
    Handle& operator=(const Handle& other) {
        if (other.m_shape)
            other.m_shape->addRef();
        reset();
        m_shape = other.m_shape;
        return *this;
    }

    T* operator->() const {
        return m_shape;
    }
    T& operator*() const {
        return *m_shape;
    }
    T* get() const {
        return m_shape;
    }

private:
    // Drops this handle's reference; m_shape is cleared either way.
    void reset() {
        if (m_shape && m_shape->release())
            delete m_shape;
        m_shape = 0;
    }

    T* m_shape;
};

typedef Handle<Shape> ShapeHandle;

} // namespace geometry

using geometry::Point;
using geometry::ShapeHandle;

// Sums area through each handle; an empty list gives 0.
static double totalArea(const std::list<ShapeHandle>& shapes) {
    double total = 0.0;
    std::list<ShapeHandle>::const_iterator it;
    for (it = shapes.begin(); it != shapes.end(); ++it)
        total += (*it)->area();
    return total;
}

static void printShapes(std::ostream& out, const std::list<ShapeHandle>& shapes,
                        bool withPerimeter) {
    int index = 0;
    for (std::list<ShapeHandle>::const_iterator it = shapes.begin();
         it != shapes.end();
         ++it, ++index) {
        out << index << ": " << (*it)->name() << " area " << (*it)->area();
        // perimeter is printed only when it lies between 0 and 1e9 and the shape is not named
        // "point".
        if (withPerimeter
                && (*it)->perimeter() > 0.0
                && (*it)->perimeter() < 1.0e9
                && (*it)->name() != "point")
            out << " perimeter " << (*it)->perimeter();
        out << '\n';
    }
}

int main() {
    std::list<ShapeHandle> shapes;
    // Radius 1.5 gives an area of about 7.07 and a perimeter of about 9.42; the square below adds
    // area 4.
    shapes.push_back(ShapeHandle(new geometry::Circle(Point(0, 0), 1.5)));

    geometry::Polygon::PointList square;
    square.push_back(Point(0, 0));
    square.push_back(Point(2, 0));
    square.push_back(Point(2, 2));
    square.push_back(Point(0, 2));
    shapes.push_back(ShapeHandle(new geometry::Polygon("square", square)));

    int moved = 0;
    long count = static_cast<long>(shapes.size());
    // Moving shifts positions only, so areas, and the printed total of about 11.07, stay the same.
    for (std::list<ShapeHandle>::iterator it = shapes.begin(); it != shapes.end(); ++it) {
        (*it)->move(Point(1, 1));
        ++moved;
    }

    printShapes(std::cout, shapes, true);
    std::cout << "moved " << moved << " of " << count << " shapes, total area " << totalArea(shapes)
              << std::endl;
    // Exit code 0 only when every shape was moved.
    return moved == count ? 0 : 1;
}
