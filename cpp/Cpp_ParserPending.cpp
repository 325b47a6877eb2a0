// The parser routines that later steps build. Until then each reads
// nothing and builds nothing, so that the parts built so far link and run.

#include "Cpp_Parser.h"
#include "Trn_TokenBuffer.h"

namespace Cpp {

DeclNode* Parser::parseExternDecl(Trn::TokenBuffer&)
{
    return nullptr;
}

LinkageBlockNode* Parser::parseLinkageBlock(Trn::TokenBuffer&)
{
    return nullptr;
}

LinkageBlockBodyNode* Parser::parseLinkageBlockBody(Trn::TokenBuffer&)
{
    return nullptr;
}

} // namespace Cpp
