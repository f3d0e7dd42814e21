# wrong: takes the amount out before it checks, so a refused sale changes the stock
# fails: Raises OutOfStockError and leaves the stock
# says: expected it unchanged
class OutOfStockError(Exception):
    pass



def sell(stock, item, amount):
    stock[item] = stock.get(item, 0) - amount
    if stock[item] < 0:
        raise OutOfStockError("not enough " + item)
    return stock[item]


stock = {"apples": 5, "pears": 2}
print(sell(stock, "apples", 3))
try:
    sell(stock, "pears", 4)
except OutOfStockError as error:
    print("Sorry:", error)
print(stock)
