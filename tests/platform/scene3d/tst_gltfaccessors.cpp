/*
 * Feeds small glTF models built in memory to the accessor reader and checks what it reads and what
 * it refuses. The tests share one helper that lays out a buffer, a view and an accessor; its
 * arguments change what the view and accessor claim, while the 48 bytes behind them stay the same.
 * No file is parsed on the way, so the damaged numbers reach the reader just as the rows give
 * them.
 */
#include "gltfaccessors.h"
#include "testmain.h"

#include <tiny_gltf.h>

#include <cstring>
#include <limits>

namespace {

// One buffer of 48 bytes: four float triples, viewed whole.
tinygltf::Model model(size_t count, size_t byteStride = 0, size_t viewLength = 48, int type = TINYGLTF_TYPE_VEC3,
                      int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT)
{
    tinygltf::Model m;
    tinygltf::Buffer buffer;
    buffer.data.resize(48);
    const float values[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::memcpy(buffer.data.data(), values, sizeof(values));
    m.buffers.push_back(buffer);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteLength = viewLength;
    view.byteStride = byteStride;
    m.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = 0;
    accessor.count = count;
    accessor.type = type;
    accessor.componentType = componentType;
    m.accessors.push_back(accessor);
    return m;
}

} // namespace

// Counts, strides and lengths come from the file: a damaged one must be refused, never read past.
class TestGltfAccessors : public QObject
{
    Q_OBJECT

private slots:
    void floatsWithinTheData()
    {
        QVector<float> out;
        // Four triples of 4-byte floats take 4 x 12 = 48 bytes, the whole buffer, so one element
        // more no longer fits.
        QVERIFY(GltfAccessors::readFloats(model(4), 0, 3, &out));
        QCOMPARE(out.size(), 12);
        QCOMPARE(out.last(), 11.f);
    }

    void damagedRangesAreRefused_data()
    {
        constexpr size_t huge = std::numeric_limits<size_t>::max();
        QTest::addColumn<size_t>("count");
        QTest::addColumn<size_t>("stride");
        QTest::addColumn<size_t>("viewLength");
        QTest::newRow("one element too many") << size_t(5) << size_t(0) << size_t(48);
        QTest::newRow("count near the size limit") << (huge / 2) << size_t(0) << size_t(48);
        // With a 64-bit size_t the count is 2^60 + 1, and 16 times that wraps round to 16, which
        // would seem to fit into the 48 bytes.
        QTest::newRow("stride times count wraps") << (huge / 16 + 2) << size_t(16) << size_t(48);
        QTest::newRow("view longer than its buffer") << size_t(4) << size_t(0) << size_t(4096);
        QTest::newRow("view length wraps") << size_t(4) << size_t(0) << huge;
    }

    void damagedRangesAreRefused()
    {
        QFETCH(size_t, count);
        QFETCH(size_t, stride);
        QFETCH(size_t, viewLength);
        QVector<float> floats;
        QVERIFY(!GltfAccessors::readFloats(model(count, stride, viewLength), 0, 3, &floats));
        QVector<quint32> indices;
        // Three scalars stand for each triple, so both readers face the same range: a count of 5
        // becomes 15 indices of 4 bytes, 60 against 48.
        const tinygltf::Model scalars
            = model(count * 3, stride, viewLength, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        QVERIFY(!GltfAccessors::readIndices(scalars, 0, &indices));
    }

    // A count the file cannot back is refused before anything is allocated for it.
    void sizesAreCheckedBeforeAllocating_data()
    {
        QTest::addColumn<int>("bufferView");
        QTest::addColumn<size_t>("count");
        QTest::addColumn<bool>("reads");
        QTest::newRow("view too short for the count") << 0 << (size_t(1) << 26) - 1 << false;
        // Without a view (-1) the elements are zeros, so no view's length limits the count; the
        // refusal has to come from the size of the model's data.
        QTest::newRow("zeros beyond the file's bytes") << -1 << (size_t(1) << 26) - 1 << false;
        QTest::newRow("zeros the file can back") << -1 << size_t(4) << true;
    }

    void sizesAreCheckedBeforeAllocating()
    {
        QFETCH(int, bufferView);
        QFETCH(size_t, count);
        QFETCH(bool, reads);
        tinygltf::Model m = model(count);
        m.accessors[0].bufferView = bufferView;
        QVector<float> out;
        QCOMPARE(GltfAccessors::readFloats(m, 0, 3, &out), reads);
        // A refused read leaves the output empty, while four elements give 12 values.
        QCOMPARE(out.size(), reads ? qsizetype(count * 3) : 0);
        if (reads)
            QCOMPARE(out.count(0.f), out.size());
    }
};

VANTREL_TEST_MAIN(TestGltfAccessors)
#include "tst_gltfaccessors.moc"
