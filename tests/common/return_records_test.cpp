#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/little_endian.h"
#include "common/record_reader.h"
#include "common/record_writer.h"
#include "common/return_header.h"
#include "platform/dos_files.h"

namespace {

namespace dos = platform::dos;
using common::ReadStatus;
using common::Record;

// A host file reached through its DOS path under C:.
class DosFile {
 public:
  DosFile() {
    std::string pattern = "/tmp/kev91rfXXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer that ends in a
    // zero byte.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (mkdtemp(buffer.data())) dir_ = buffer.data();
  }
  ~DosFile() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::string dosPath() const {
    std::string p = "C:" + dir_ + "/RETURN.R91";
    std::replace(p.begin(), p.end(), '/', '\\');
    // The directory on the host has lower-case letters, so opening this path works only if the DOS
    // layer finds names without regard to case.
    std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return p;
  }
  // The stream is a temporary that closes at the end of the statement, so the bytes are in the
  // file before a test opens it.
  void write(const std::string& bytes) const { std::ofstream(dir_ + "/RETURN.R91", std::ios::binary) << bytes; }
  std::string read() const {
    std::ifstream in(dir_ + "/RETURN.R91", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string dir_;
};

std::string u16(int v) { return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)}; }

TEST(LittleEndian, ReadsAndWritesAtAnyOffset) {
  uint8_t bytes[7] = {0x99, 0, 0, 0, 0, 0, 0x99};
  common::storeI32(bytes + 1, -2);
  EXPECT_EQ(bytes[1], 0xFE);
  EXPECT_EQ(bytes[4], 0xFF);
  EXPECT_EQ(common::loadI32(bytes + 1), -2);
  common::storeU16(bytes + 5, 0x1234);
  EXPECT_EQ(bytes[5], 0x34);
  EXPECT_EQ(bytes[6], 0x12);
  EXPECT_EQ(common::loadU16(bytes + 5), 0x1234);
  EXPECT_EQ(bytes[0], 0x99);
}

TEST(ReturnHeader, EncodesSignatureTimeAndDescription) {
  common::ReturnHeader header;
  common::setSignature(header, common::kProgramSignature);
  std::memcpy(header.saveTime, "09:30", 5);
  std::memcpy(header.description, "SMITH JOHN", 10);
  Record record;
  common::encodeHeader(header, record);
  const std::string bytes(reinterpret_cast<const char*>(record.bytes), size_t(record.length));
  // 41 is the whole record: 2 length bytes, the letter H, 8 of signature, 5 of time and 25 of
  // description. The name fills 10 of those 25 and zero bytes the other 15.
  EXPECT_EQ(bytes, u16(41) + "HRAZ-1.1 09:30SMITH JOHN" + std::string(15, '\0'));

  common::ReturnHeader decoded;
  ASSERT_TRUE(common::decodeHeader(record, decoded));
  EXPECT_FALSE(common::writtenByConverter(decoded));
  common::setSignature(decoded, common::kConverterSignature);
  EXPECT_TRUE(common::writtenByConverter(decoded));
  // Byte 2 is the type letter, right after the length; a record that is not an H is no header,
  // even with the rest intact.
  record.bytes[2] = 'F';
  EXPECT_FALSE(common::decodeHeader(record, decoded));
}

TEST(RecordWriter, FramesRecordsAndBlocks) {
  DosFile file;
  const dos::Handle h = dos::create(file.dosPath());
  ASSERT_GE(h, 0);
  common::RecordWriter writer(h);
  const uint8_t body[4] = {5, 0, 0x05, 0x81};
  writer.writeRecord(common::RecordType::Field, body, 4);
  const std::vector<uint8_t> block(common::kSummaryBlockBytes, 0x20);
  writer.writeBlock(common::RecordType::Summary, block.data(), int(block.size()));
  EXPECT_FALSE(writer.failed());
  ASSERT_TRUE(dos::close(h));
  // The field record counts 2 + 1 + 4 = 7 bytes. The summary record counts only its own 3, and the
  // 4980 block bytes follow without a length of their own.
  EXPECT_EQ(file.read(), u16(7) + std::string("D\x05\x00\x05\x81", 5) + u16(3) + "S" + std::string(4980, ' '));
}

TEST(RecordReader, ReadsRecordsBlocksAndTheEnd) {
  DosFile file;
  // 258 is the largest length the reader takes: 2 length bytes, the letter and 255 more. Four of
  // those 255 come before the value, which leaves the 251 that fieldValueBytes gives.
  const std::string longest = u16(258) + "D" + std::string(255, 'v');
  file.write(u16(7) + std::string("D\x01\x00\x05\x00", 5) + longest + u16(3) + "S" + std::string(4980, 's') +
             u16(3) + "I" + std::string(3960, 'i'));
  const dos::Handle h = dos::open(file.dosPath(), dos::Access::Read);
  ASSERT_GE(h, 0);
  common::RecordReader reader(h);
  Record r;
  ASSERT_EQ(reader.next(r), ReadStatus::Ok);
  EXPECT_EQ(r.type(), 'D');
  EXPECT_EQ(r.length, 7);
  EXPECT_EQ(common::fieldIndex(r), 1);
  EXPECT_EQ(common::fieldType(r), 5);
  const long afterFirst = reader.position();
  EXPECT_EQ(afterFirst, 7);
  ASSERT_EQ(reader.next(r), ReadStatus::Ok);
  EXPECT_EQ(r.length, 258);
  EXPECT_EQ(common::fieldValueBytes(r), 251);
  ASSERT_EQ(reader.next(r), ReadStatus::Ok);
  EXPECT_EQ(r.type(), 'S');
  EXPECT_EQ(common::blockBytesAfter(r.type()), 4980);
  std::vector<uint8_t> block(4980);
  ASSERT_TRUE(reader.readBlock(block.data(), 4980));
  EXPECT_EQ(block.back(), 's');
  ASSERT_EQ(reader.next(r), ReadStatus::Ok);
  EXPECT_EQ(r.type(), 'I');
  ASSERT_TRUE(reader.readBlock(block.data(), common::blockBytesAfter(r.type())));
  EXPECT_EQ(reader.next(r), ReadStatus::End);
  // Back to a remembered record.
  ASSERT_TRUE(reader.seekTo(afterFirst));
  ASSERT_EQ(reader.next(r), ReadStatus::Ok);
  EXPECT_EQ(r.length, 258);
  dos::close(h);
}

TEST(RecordReader, RefusesWhatTheFramingDoesNotAllow) {
  // The remainder is the length less its own two bytes, and 1 to 256 are allowed. "Record cut
  // short" promises 9 bytes but the file ends after 4.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"remainder 0", u16(2) + "D"},
      {"remainder 257", u16(259) + "D" + std::string(256, 'v')},
      {"length 0", u16(0)},
      {"record cut short", u16(9) + "D\x01"},
      {"length cut short", std::string(1, '\x07')},
  };
  for (const auto& c : cases) {
    DosFile file;
    file.write(c.bytes);
    const dos::Handle h = dos::open(file.dosPath(), dos::Access::Read);
    ASSERT_GE(h, 0);
    common::RecordReader reader(h);
    Record r;
    EXPECT_EQ(reader.next(r), ReadStatus::Damaged) << c.what;
    EXPECT_STRNE(reader.problem(), "") << c.what;
    dos::close(h);
  }
}

TEST(RecordReader, AShortBlockIsAShortRead) {
  DosFile file;
  file.write(u16(3) + "S" + std::string(100, 's'));
  const dos::Handle h = dos::open(file.dosPath(), dos::Access::Read);
  ASSERT_GE(h, 0);
  common::RecordReader reader(h);
  Record r;
  // The three-byte record itself is complete, so next succeeds; only readBlock can notice that 100
  // of the 4980 bytes are there.
  ASSERT_EQ(reader.next(r), ReadStatus::Ok);
  std::vector<uint8_t> block(4980);
  EXPECT_FALSE(reader.readBlock(block.data(), 4980));
  dos::close(h);
}

}  // namespace
